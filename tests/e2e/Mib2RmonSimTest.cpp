// The standard MIB-II, bridge and RMON groups the simulator serves, read
// with net-snmp's tools: counters that move with the traffic and agree with
// each other, addresses, routes and ARP entries that fit the switch's IP
// interfaces and forwarding database, RMON history buckets and alarms that
// follow the ports, and the EntryStatus rules of the RMON control tables (a
// refused request changes nothing).
#include "tests/support/SimToolFixture.h"

#include <QHostAddress>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// These subtree OIDs carry no trailing dot, and callers append "." plus a column and an instance;
// kIfIndex alone ends in a dot, so appending a port number gives the ifIndex instance that RMON
// rows take as their data source.
const QString kIp = "1.3.6.1.2.1.4";
const QString kIcmp = "1.3.6.1.2.1.5";
const QString kUdp = "1.3.6.1.2.1.7";
const QString kSnmp = "1.3.6.1.2.1.11";
const QString kIpIfCtrl = "1.3.6.1.4.1.32473.11.102.1.1.3.2.1.3.1";
const QString kDot1dFdb = "1.3.6.1.2.1.17.4.3.1";
const QString kDot1qFdb = "1.3.6.1.2.1.17.7.1.2.2.1";
const QString kDot1dStatic = "1.3.6.1.2.1.17.5.1.1";
const QString kDot1qStatic = "1.3.6.1.2.1.17.7.1.3.1.1";
const QString kEtherStats = "1.3.6.1.2.1.16.1.1.1";
const QString kHistoryControl = "1.3.6.1.2.1.16.2.1.1";
const QString kEtherHistory = "1.3.6.1.2.1.16.2.2.1";
const QString kAlarm = "1.3.6.1.2.1.16.3.1.1";
const QString kEvent = "1.3.6.1.2.1.16.9.1.1";
const QString kLog = "1.3.6.1.2.1.16.9.2.1";
const QString kIfIndex = "1.3.6.1.2.1.2.2.1.1.";

// Trims the text and strips one pair of enclosing double quotes, as net-snmp prints strings, so
// "\"noc\"" becomes "noc"; text quoted on only one side, or a lone quote, is returned just
// trimmed.
QString Unquoted(QString v) {
    v = v.trimmed();
    if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
        v = v.mid(1, v.size() - 2).trimmed();
    return v;
}

// The values of `oids`, read in one request (raw numbers for time ticks).
QStringList Get(const QString& target, const QStringList& oids) {
    // -Oqvt prints the bare value of each varbind on its own line, with time ticks as a plain
    // number, and -t 2 -r 1 bound the wait; callers index the result by position, so they check
    // its size against the OIDs they asked for.
    const ToolResult r = RunNetSnmpTool(
        "snmpget", QStringList{"-v2c", "-c", "fennel", "-Oqvt", "-t", "2", "-r", "1", target} + oids);
    QStringList values;
    for (const QString& line : r.out.split('\n', Qt::SkipEmptyParts))
        values << Unquoted(line);
    return values;
}

// What a walk of `subtree` finds: instance below the subtree -> value.
QMap<QString, QString> Walk(const QString& target, const QString& subtree) {
    // Without -Ov each line is "OID value", and the value is everything after the first space, so
    // a MAC printed as "02 C0 A8 30 4D 01" stays whole; lines whose OID is outside the subtree are
    // dropped.
    const ToolResult r =
        RunNetSnmpTool("snmpwalk", {"-v2c", "-c", "fennel", "-Oqt", "-t", "2", "-r", "1", target, subtree});
    QMap<QString, QString> found;
    // The leading dot matches the absolute OIDs the walk prints; for a line
    // ".1.3.6.1.2.1.16.1.1.1.5.3 1234" under kEtherStats the key becomes "5.3" and the value
    // "1234".
    const QString prefix = "." + subtree + ".";
    for (const QString& line : r.out.split('\n', Qt::SkipEmptyParts))
        if (line.startsWith(prefix))
            found[line.section(' ', 0, 0).mid(prefix.size())] = Unquoted(line.section(' ', 1));
    return found;
}

// The cells of one column of a walked table: row index -> value.
QMap<QString, QString> Column(const QMap<QString, QString>& table, int column) {
    // The prefix keeps its dot, so column 2 takes the key "2.5" as row "5" but never "20.5".
    QMap<QString, QString> cells;
    const QString prefix = QString::number(column) + ".";
    for (auto it = table.begin(); it != table.end(); ++it)
        if (it.key().startsWith(prefix))
            cells[it.key().mid(prefix.size())] = it.value();
    return cells;
}

// Converts dotted text to a host-order 32-bit address; text that is not an IPv4 address gives 0.
quint32 Ip(const QString& text) {
    return QHostAddress(text).toIPv4Address();
}

// Six index sub-identifiers as the tools print a MAC address.
QString MacOfIndex(const QStringList& subIds) {
    // Each decimal sub-identifier becomes two upper-case hex digits, so "2.192.168.48.77.1" split
    // into six parts gives "02 C0 A8 30 4D 01", the form a later test compares against.
    QStringList octets;
    for (const QString& n : subIds)
        octets << QString("%1").arg(n.toUInt(), 2, 16, QChar('0')).toUpper();
    return octets.join(' ');
}

class Mib2RmonSimTest : public SimToolFixture {
protected:
    // Both shortcuts aim the free helpers at the address of the simulator the fixture started.
    QStringList get(const QStringList& oids) const { return Get(sim->Target(), oids); }
    QMap<QString, QString> table(const QString& subtree) const { return Walk(sim->Target(), subtree); }
};

TEST_F(Mib2RmonSimTest, CounterGroupsMoveAndAgree) {
    struct Case {
        const char* name;
        QString oid;
        bool moves; // with the agent's own traffic or the echo requests
    };
    const Case cases[] = {
        {"ipInReceives", kIp + ".3.0", true},         {"ipInDelivers", kIp + ".9.0", true},
        {"ipOutRequests", kIp + ".10.0", true},       {"ipForwDatagrams", kIp + ".6.0", false},
        {"ipRoutingDiscards", kIp + ".23.0", false},  {"icmpInEchos", kIcmp + ".8.0", true},
        {"icmpOutEchoReps", kIcmp + ".22.0", true},   {"icmpOutAddrMaskReps", kIcmp + ".26.0", false},
        {"udpInDatagrams", kUdp + ".1.0", true},      {"udpOutDatagrams", kUdp + ".4.0", true},
        {"snmpInPkts", kSnmp + ".1.0", true},         {"snmpOutPkts", kSnmp + ".2.0", true},
        {"snmpInGetRequests", kSnmp + ".15.0", true}, {"snmpProxyDrops", kSnmp + ".32.0", false},
    };
    QStringList oids;
    for (const Case& c : cases)
        oids << c.oid;
    // All fourteen counters are read in one request, and the size check keeps first[i] lined up
    // with cases[i].
    const QStringList first = get(oids);
    ASSERT_EQ(first.size(), oids.size()) << first.join('\n').toStdString();
    // The 1.3 s pause lets at least one echo request arrive, and the second read is itself SNMP
    // and UDP traffic; counters marked moves must rise and the rest must not change.
    QThread::msleep(1300);
    const QStringList second = get(oids);
    ASSERT_EQ(second.size(), oids.size()) << second.join('\n').toStdString();
    for (int i = 0; i < oids.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        bool ok1 = false, ok2 = false;
        // The ok flags turn a value that is not a number into a failure rather than a silent 0.
        const qulonglong a = first[i].toULongLong(&ok1), b = second[i].toULongLong(&ok2);
        ASSERT_TRUE(ok1 && ok2) << first[i].toStdString() << " / " << second[i].toStdString();
        if (cases[i].moves)
            EXPECT_GT(b, a);
        else
            EXPECT_EQ(b, a);
    }

    // One request reads a consistent picture: what IP takes in is delivered
    // or counted as an error; UDP carries at least the SNMP messages; ICMP's
    // totals are the sums of its kinds.
    auto sum = [&](const QString& base, std::initializer_list<int> subs) {
        QStringList o;
        for (int s : subs)
            o << base + "." + QString::number(s) + ".0";
        // Adds the counters base.s.0 read in one request; a value that is not a number adds 0.
        qulonglong total = 0;
        for (const QString& v : get(o))
            total += v.toULongLong();
        return total;
    };
    // The order is ipInReceives, ipInDelivers, ipInHdrErrors, ipInAddrErrors, ipInUnknownProtos,
    // ipInDiscards, udpInDatagrams, snmpInPkts; the test expects the agent to answer them all from
    // one moment.
    const QStringList ip = get({kIp + ".3.0", kIp + ".9.0", kIp + ".4.0", kIp + ".5.0", kIp + ".7.0",
                                kIp + ".8.0", kUdp + ".1.0", kSnmp + ".1.0"});
    ASSERT_EQ(ip.size(), 8);
    // Every received datagram must be counted exactly once, e.g. 500 received = 490 delivered + 4
    // + 3 + 2 + 1.
    EXPECT_EQ(ip[0].toULongLong(), ip[1].toULongLong() + ip[2].toULongLong() + ip[3].toULongLong() +
                                       ip[4].toULongLong() + ip[5].toULongLong());
    EXPECT_GE(ip[6].toULongLong(), ip[7].toULongLong());
    // icmpInMsgs and icmpOutMsgs, the totals the per-kind sums are checked against.
    const QStringList icmp = get({kIcmp + ".1.0", kIcmp + ".14.0"});
    ASSERT_EQ(icmp.size(), 2);
    // Echo requests arrive once a second: read the kinds right after the totals.
    const qulonglong inKinds = sum(kIcmp, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    const qulonglong outKinds = sum(kIcmp, {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26});
    // The kinds are read after the totals, so the sums may run ahead by messages that arrived in
    // between; a total of 40 allows sums from 40 to 42.
    EXPECT_LE(icmp[0].toULongLong(), inKinds);
    EXPECT_LE(inKinds, icmp[0].toULongLong() + 2);
    EXPECT_LE(icmp[1].toULongLong(), outKinds);
    EXPECT_LE(outKinds, icmp[1].toULongLong() + 2);
}

TEST_F(Mib2RmonSimTest, SnmpGroupCountsTheRequestsItGets) {
    // Columns 15, 16 and 17 of the snmp group count get, get-next and set requests received.
    const QString gets = kSnmp + ".15.0", nexts = kSnmp + ".16.0", sets = kSnmp + ".17.0";
    const QStringList before = get({gets, nexts, sets});
    ASSERT_EQ(before.size(), 3);
    QThread::msleep(300);
    // One refused set (the read-only snmpInPkts) and this read.
    const ToolResult refused = set({kSnmp + ".1.0", "i", "5"});
    // The refused set still counts as one set request; together with the request that reads them,
    // the counters move by exactly one get and one set and no get-next.
    EXPECT_TRUE(refused.all().contains("notWritable")) << refused.all().toStdString();
    QThread::msleep(300);
    const QStringList after = get({gets, nexts, sets});
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after[0].toULongLong(), before[0].toULongLong() + 1);
    EXPECT_EQ(after[1].toULongLong(), before[1].toULongLong());
    EXPECT_EQ(after[2].toULongLong(), before[2].toULongLong() + 1);
    // snmpEnableAuthenTraps must read 2, disabled.
    EXPECT_EQ(agent(kSnmp + ".30.0"), "2");
}

TEST_F(Mib2RmonSimTest, AddressesAndRoutesFitTheIpInterfaces) {
    // ipAddrTable: the IP interfaces' addresses, masks and ifIndexes.
    const auto ifs = table(kIpIfCtrl);
    // Rows of kIpIfCtrl are taken as ifIndex in column 2, address in column 3 and mask in column
    // 4, joined as "address mask ifIndex" so the two tables compare as sets regardless of row
    // order.
    const auto ifIndexes = Column(ifs, 2), ifAddrs = Column(ifs, 3), ifMasks = Column(ifs, 4);
    ASSERT_FALSE(ifAddrs.isEmpty());
    QSet<QString> expected, served;
    for (auto it = ifAddrs.begin(); it != ifAddrs.end(); ++it)
        expected << it.value() + " " + ifMasks.value(it.key()) + " " + ifIndexes.value(it.key());
    const auto addrs = table(kIp + ".20.1");
    // ipAddrTable columns 1, 2 and 3 are address, ifIndex and mask, and each row is keyed by its
    // own address.
    const auto adAddr = Column(addrs, 1), adIf = Column(addrs, 2), adMask = Column(addrs, 3);
    for (auto it = adAddr.begin(); it != adAddr.end(); ++it)
        served << it.value() + " " + adMask.value(it.key()) + " " + adIf.value(it.key());
    EXPECT_EQ(served, expected);

    struct Subnet {
        quint32 address, mask;
        QString ifIndex;
    };
    QList<Subnet> subnets;
    for (auto it = adIf.begin(); it != adIf.end(); ++it)
        subnets.append({Ip(it.key()), Ip(adMask.value(it.key())), it.value()});
    auto subnetOf = [&](quint32 a) -> const Subnet* {
        for (const Subnet& s : subnets)
            if ((a & s.mask) == (s.address & s.mask))
                return &s;
        return nullptr;
    };

    // Every route leaves through the interface whose subnet holds its next
    // hop; each subnet has its direct route and there is a default route.
    const auto routes = table(kIp + ".21.1");
    // ipRouteTable columns 2, 7, 8 and 11 are ifIndex, next hop, type and mask, each keyed by the
    // destination address.
    const auto routeIf = Column(routes, 2), nextHop = Column(routes, 7), type = Column(routes, 8),
               mask = Column(routes, 11);
    ASSERT_FALSE(nextHop.isEmpty());
    for (auto it = nextHop.begin(); it != nextHop.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        // A next hop outside every served subnet fails the test rather than being skipped.
        const Subnet* s = subnetOf(Ip(it.value()));
        ASSERT_NE(s, nullptr) << it.value().toStdString();
        EXPECT_EQ(routeIf.value(it.key()), s->ifIndex);
    }
    EXPECT_EQ(type.value("0.0.0.0"), "4");
    EXPECT_EQ(mask.value("0.0.0.0"), "0.0.0.0");
    for (const Subnet& s : subnets) {
        const QString dest = QHostAddress(s.address & s.mask).toString();
        SCOPED_TRACE(dest.toStdString());
        EXPECT_EQ(type.value(dest), "3");
        EXPECT_EQ(Ip(mask.value(dest)), s.mask);
    }

    // ARP: hosts on the subnet of their interface, MAC addresses the bridge
    // has learned on a port.
    const auto arp = table(kIp + ".22.1");
    // ipNetToMediaPhysAddress, keyed "ifIndex.a.b.c.d".
    const auto arpMac = Column(arp, 2);
    ASSERT_FALSE(arpMac.isEmpty());
    const auto fdb = table(kDot1dFdb);
    // dot1dTpFdbTable columns 1, 2 and 3 are address, port and status; mapping them by MAC text
    // lets ARP entries, printed the same way, be looked up.
    const auto fdbMac = Column(fdb, 1), fdbPort = Column(fdb, 2), fdbStatus = Column(fdb, 3);
    QMap<QString, QString> portOfMac, statusOfMac;
    for (auto it = fdbMac.begin(); it != fdbMac.end(); ++it) {
        portOfMac[it.value()] = fdbPort.value(it.key());
        statusOfMac[it.value()] = fdbStatus.value(it.key());
    }
    for (auto it = arpMac.begin(); it != arpMac.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        // The key's first sub-identifier is the ifIndex and the remaining four form the host
        // address.
        const QString ifIndex = it.key().section('.', 0, 0), host = it.key().section('.', 1);
        const Subnet* s = subnetOf(Ip(host));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->ifIndex, ifIndex);
        // Status 3 means learned; an unknown MAC reads port "0" through the default and fails the
        // check that follows.
        EXPECT_EQ(statusOfMac.value(it.value()), "3") << it.value().toStdString();
        EXPECT_NE(portOfMac.value(it.value(), "0"), "0");
    }
}

// The bridge's forwarding table is the 802.1Q database by MAC address.
void ExpectForwardingMirrored(const QString& target) {
    // dot1qTpFdbTable keys are "fdbId.m1...m6", and its columns 2 and 3 are port and status; the
    // bridge table is keyed by the six octets alone.
    const auto q = Walk(target, kDot1qFdb);
    const auto d = Walk(target, kDot1dFdb);
    const auto qPort = Column(q, 2), qStatus = Column(q, 3);
    const auto dMac = Column(d, 1), dPort = Column(d, 2), dStatus = Column(d, 3);
    ASSERT_FALSE(qPort.isEmpty());
    QSet<QString> macs;
    for (auto it = qPort.begin(); it != qPort.end(); ++it) {
        const QStringList parts = it.key().split('.'); // fdbId, six MAC octets
        ASSERT_EQ(parts.size(), 7) << it.key().toStdString();
        const QString mac = parts.mid(1).join('.');
        // A MAC held under several fdbIds is checked once, against the first key in the map's
        // string order, where "10." sorts before "2.".
        if (macs.contains(mac))
            continue;
        macs << mac;
        SCOPED_TRACE(mac.toStdString());
        EXPECT_EQ(dMac.value(mac), MacOfIndex(parts.mid(1)));
        EXPECT_EQ(dPort.value(mac), it.value());
        EXPECT_EQ(dStatus.value(mac), qStatus.value(it.key()));
    }
    // The bridge table must hold exactly the MACs of the 802.1Q table, no more.
    EXPECT_EQ(QSet<QString>(dPort.keyBegin(), dPort.keyEnd()), macs);
}

TEST_F(Mib2RmonSimTest, ForwardingAndStaticTablesFollowTheVlanDatabase) {
    ExpectForwardingMirrored(sim->Target());

    // A static unicast entry made and removed in the 802.1Q table shows and
    // goes in the bridge's static table.
    const QString mac = "2.192.168.48.77.1", entry = "1." + mac + ".0";
    const ToolResult made =
        set({kDot1qStatic + ".3." + entry, "x", "40000000", kDot1qStatic + ".4." + entry, "i", "3"});
    ASSERT_EQ(made.exitCode, 0) << made.all().toStdString();
    QThread::msleep(300);
    EXPECT_EQ(agent(kDot1dStatic + ".4." + mac + ".0"), "3");
    // The hex port list reads back with spaces between octets, so they are removed before
    // comparing.
    EXPECT_EQ(agent(kDot1dStatic + ".3." + mac + ".0").remove(' '), "40000000");
    EXPECT_EQ(agent(kDot1dStatic + ".1." + mac + ".0"), "02 C0 A8 30 4D 01");
    // Status 2 (invalid) in the 802.1Q table must take the bridge's mirrored row away too.
    const ToolResult removed = set({kDot1qStatic + ".4." + entry, "i", "2"});
    ASSERT_EQ(removed.exitCode, 0) << removed.all().toStdString();
    QThread::msleep(300);
    EXPECT_EQ(agent(kDot1dStatic + ".4." + mac + ".0"), "none");
    // Read-only here: entries are made through the 802.1Q table.
    const ToolResult direct = set({kDot1dStatic + ".4." + mac + ".0", "i", "3"});
    EXPECT_TRUE(direct.all().contains("notWritable")) << direct.all().toStdString();
}

class Mib2LargeFdbSimTest : public SimToolFixture {
protected:
    SimProcess::Options SimOptions() const override {
        SimProcess::Options o;
        // Starts the simulator with 700 forwarding rows; the bridge table is keyed by MAC, so the
        // count of 700 also requires 700 distinct addresses.
        o.extraArgs = {"--fdb-rows", "700"};
        return o;
    }
};

TEST_F(Mib2LargeFdbSimTest, FdbRowsSizeTheBridgeForwardingTable) {
    EXPECT_EQ(Column(Walk(sim->Target(), kDot1dFdb), 2).size(), 700);
    ExpectForwardingMirrored(sim->Target());
}

TEST_F(Mib2RmonSimTest, EtherStatisticsCountWhatThePortReceives) {
    struct Case {
        int port;
        bool link;
    };
    // Ports 1, 3 and 10 have a link and 4 and 11 have none.
    const Case cases[] = {{1, true}, {3, true}, {10, true}, {4, false}, {11, false}};
    auto read = [&](int port) {
        // Reads etherStatsOctets, etherStatsPkts, ifInOctets, ifInUcastPkts and ifInNUcastPkts of
        // the port in one request, so they can be compared exactly.
        const QString n = "." + QString::number(port);
        return get({kEtherStats + ".4" + n, kEtherStats + ".5" + n, "1.3.6.1.2.1.2.2.1.10" + n,
                    "1.3.6.1.2.1.2.2.1.11" + n, "1.3.6.1.2.1.2.2.1.12" + n});
    };
    QMap<int, QStringList> first;
    for (const Case& c : cases)
        first[c.port] = read(c.port);
    QThread::msleep(1200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        const QStringList now = read(c.port);
        ASSERT_EQ(now.size(), 5) << now.join('\n').toStdString();
        // Octets as the interface counts them; packets its unicast and
        // non-unicast together (32-bit counters).
        EXPECT_EQ(now[0], now[2]);
        // The two 32-bit interface counters can add up past 2^32 while etherStatsPkts wraps, hence
        // the mask: 4294967000 + 500 gives 204.
        EXPECT_EQ(now[1].toULongLong(), (now[3].toULongLong() + now[4].toULongLong()) & 0xffffffffull);
        if (c.link)
            EXPECT_GT(now[1].toULongLong(), first[c.port][1].toULongLong());
        else
            EXPECT_EQ(now[1], first[c.port][1]);
        // The length histogram holds every packet.
        QStringList lengths;
        // Columns 14 to 19 are the six packet-length buckets from 64 up to 1518 octets; they are
        // read with etherStatsPkts in one request so their sum must equal it.
        for (int column = 14; column <= 19; ++column)
            lengths << kEtherStats + "." + QString::number(column) + "." + QString::number(c.port);
        const QStringList counted = get(QStringList{kEtherStats + ".5." + QString::number(c.port)} + lengths);
        ASSERT_EQ(counted.size(), 7);
        qulonglong total = 0;
        for (int i = 1; i < counted.size(); ++i)
            total += counted[i].toULongLong();
        EXPECT_EQ(total, counted[0].toULongLong());
    }
}

TEST_F(Mib2RmonSimTest, HistoryBucketsFollowTheirPort) {
    // Two control rows made by the operator: every second, three buckets
    // kept, one on a port with a link and one on a port without.
    struct Case {
        int control;
        int port;
        bool link;
    };
    const Case cases[] = {{11, 5, true}, {12, 7, false}};
    for (const Case& c : cases) {
        const QString n = "." + QString::number(c.control);
        // createRequest (2) comes first in the request, then data source, 3 buckets requested and
        // a 1 s interval; column 4, buckets granted, must then read 3 before the row is made
        // valid.
        const ToolResult made = set({kHistoryControl + ".7" + n, "i", "2", kHistoryControl + ".2" + n, "o",
                                     kIfIndex + QString::number(c.port), kHistoryControl + ".3" + n, "i", "3",
                                     kHistoryControl + ".5" + n, "i", "1"});
        ASSERT_EQ(made.exitCode, 0) << made.all().toStdString();
        EXPECT_EQ(agent(kHistoryControl + ".4" + n), "3");
        const ToolResult valid = set({kHistoryControl + ".7" + n, "i", "1"});
        ASSERT_EQ(valid.exitCode, 0) << valid.all().toStdString();
    }
    // Read about once a second as a viewer refreshing the table does, so
    // buckets come one or two at a time.
    QMap<QString, QString> buckets;
    // Six walks about 950 ms apart span more than five intervals, so with three buckets kept the
    // first two samples are gone and every index left is at least 3.
    for (int read = 0; read < 6; ++read) {
        QThread::msleep(950);
        buckets = table(kEtherHistory);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const QString prefix = QString::number(c.control) + ".";
        QStringList samples;
        // Column 2 is the sample index; keys read "control.sample", and QMap keeps them in string
        // order.
        for (const QString& key : Column(buckets, 2).keys())
            if (key.startsWith(prefix))
                samples << key;
        // Five or more intervals ended; the oldest went, three stay in order.
        ASSERT_EQ(samples.size(), 3);
        const auto start = Column(buckets, 3), pkts = Column(buckets, 6), util = Column(buckets, 15);
        int lastSample = 0;
        qulonglong lastStart = 0;
        for (const QString& key : samples) {
            SCOPED_TRACE(key.toStdString());
            const int sample = key.section('.', 1).toInt();
            EXPECT_GE(sample, 3);
            if (lastSample) {
                EXPECT_EQ(sample, lastSample + 1);
                // Interval starts are in hundredths of a second, so buckets one second apart
                // differ by 100, e.g. 52300 then 52400.
                EXPECT_EQ(start.value(key).toULongLong(), lastStart + 100);
            }
            lastSample = sample;
            lastStart = start.value(key).toULongLong();
            if (c.link) {
                EXPECT_GT(pkts.value(key).toULongLong(), 0u);
                EXPECT_GT(util.value(key).toInt(), 0);
                // Utilization is in hundredths of a percent, from 0 to 10000.
                EXPECT_LE(util.value(key).toInt(), 10000);
            } else {
                EXPECT_EQ(pkts.value(key), "0");
                EXPECT_EQ(util.value(key), "0");
            }
        }
    }
    // The data's port-1 row (every 5 s) has sampled too.
    EXPECT_FALSE(Column(buckets, 2).keys().filter(QRegularExpression("^1\\.")).isEmpty());

    // invalid removes the control row with its buckets.
    ASSERT_EQ(set({kHistoryControl + ".7.11", "i", "4"}).exitCode, 0);
    // Status 4 (invalid) must remove the row itself and every "11." bucket with it.
    EXPECT_EQ(agent(kHistoryControl + ".7.11"), "none");
    EXPECT_TRUE(Column(table(kEtherHistory), 2).keys().filter(QRegularExpression("^11\\.")).isEmpty());
}

TEST_F(Mib2RmonSimTest, AlarmsFireTheirEventsOnce) {
    struct Case {
        int alarm;
        QString variable;
        int sampleType; // 1 absolute, 2 delta
        int startup;    // 1 rising, 2 falling, 3 either
        int rising, falling;
        int firesEvent; // 0: none
    };
    // Each case's rising event is 1 and its falling event 2, so the event index found in the log
    // shows which threshold was crossed.
    const Case cases[] = {
        // Port 5 receives thousands of packets a second: a rising alarm.
        {21, kEtherStats + ".5.5", 2, 3, 100, 10, 1},
        // Port 4 has no link: its delta stays 0, a falling alarm.
        {22, kEtherStats + ".5.4", 2, 3, 100, 10, 2},
        // The same with a startup alarm that only rises: nothing.
        {23, kEtherStats + ".5.4", 2, 1, 100, 10, 0},
        // An absolute value (the port's speed) between the thresholds: nothing.
        {24, "1.3.6.1.2.1.2.2.1.5.1", 1, 3, 2000000000, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alarm);
        const QString n = "." + QString::number(c.alarm);
        // Column 12 is the status, set to createRequest first; then a 1 s interval, the variable,
        // the sample type, the startup alarm, the rising and falling thresholds and the two event
        // indexes.
        const ToolResult made = set({kAlarm + ".12" + n, "i", "2",
                                     kAlarm + ".2" + n,  "i", "1",
                                     kAlarm + ".3" + n,  "o", c.variable,
                                     kAlarm + ".4" + n,  "i", QString::number(c.sampleType),
                                     kAlarm + ".6" + n,  "i", QString::number(c.startup),
                                     kAlarm + ".7" + n,  "i", QString::number(c.rising),
                                     kAlarm + ".8" + n,  "i", QString::number(c.falling),
                                     kAlarm + ".9" + n,  "i", "1",
                                     kAlarm + ".10" + n, "i", "2"});
        ASSERT_EQ(made.exitCode, 0) << made.all().toStdString();
        const ToolResult valid = set({kAlarm + ".12" + n, "i", "1"});
        ASSERT_EQ(valid.exitCode, 0) << valid.all().toStdString();
    }
    // 3.5 s gives every alarm three samples or more.
    QThread::msleep(3500);
    const auto log = table(kLog);
    const auto descriptions = Column(log, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alarm);
        // The trailing colon keeps alarm 2 from matching alarm 21; each matching log key
        // contributes its first sub-identifier, the event index, so a second firing would give
        // "1,1".
        const QString tag = "(alarm " + QString::number(c.alarm) + ":";
        QStringList fired;
        for (auto it = descriptions.begin(); it != descriptions.end(); ++it)
            if (it.value().contains(tag))
                fired << it.key().section('.', 0, 0);
        // Three samples or more, one event: it fires again only after the
        // other threshold.
        EXPECT_EQ(fired.join(',').toStdString(), c.firesEvent ? std::to_string(c.firesEvent) : "");
    }
    // alarmValue: the delta on port 5 must exceed the rising threshold and the delta on port 4
    // must stay 0.
    EXPECT_GT(agent(kAlarm + ".5.21").toLongLong(), 100);
    EXPECT_EQ(agent(kAlarm + ".5.22"), "0");
    // eventLastTimeSent of event 1 is no longer 0 once alarm 21 has fired it.
    EXPECT_NE(get({kEvent + ".5.1"}).value(0), "0");

    // Removing an event removes its log.
    ASSERT_EQ(set({kEvent + ".7.2", "i", "4"}).exitCode, 0);
    // Setting event 2 invalid must remove its log entries while event 1's remain.
    EXPECT_TRUE(Column(table(kLog), 4).keys().filter(QRegularExpression("^2\\.")).isEmpty());
    EXPECT_FALSE(Column(table(kLog), 4).keys().filter(QRegularExpression("^1\\.")).isEmpty());
}

TEST_F(Mib2RmonSimTest, ControlRowsKeepTheirEntryStatusRules) {
    // One sequence on one agent: each step's request, the error it gets
    // ("" for none) and what the agent holds afterwards.
    struct Step {
        const char* what;
        QStringList varbinds;
        QString error;
        QList<QPair<QString, QString>> after;
    };
    const QString h = kHistoryControl, a = kAlarm, e = kEvent, s = kEtherStats;
    // The steps share one agent and depend on their order: row 20 is made, refused several cells,
    // then made valid; alarm 1 goes under creation and back to valid. The defaults are 50 buckets,
    // 50 granted and an 1800 s interval, and a request for 200 is still granted 50.
    const Step steps[] = {
        {"createRequest makes a row under creation with the probe's defaults",
         {h + ".7.20", "i", "2"},
         "",
         {{h + ".7.20", "3"}, {h + ".3.20", "50"}, {h + ".4.20", "50"}, {h + ".5.20", "1800"}}},
        {"valid without a data source", {h + ".7.20", "i", "1"}, "inconsistentValue", {{h + ".7.20", "3"}}},
        {"a data source that is no interface",
         {h + ".2.20", "o", "1.3.6.1.2.1.1.3.0"},
         "wrongValue",
         {{h + ".2.20", ".0.0"}}},
        {"an interface the switch does not have",
         {h + ".2.20", "o", kIfIndex + "99"},
         "inconsistentValue",
         {{h + ".2.20", ".0.0"}}},
        {"buckets requested out of range", {h + ".3.20", "i", "0"}, "wrongValue", {{h + ".3.20", "50"}}},
        {"more buckets than the probe grants, and valid",
         {h + ".2.20", "o", kIfIndex + "2", h + ".3.20", "i", "200", h + ".7.20", "i", "1"},
         "",
         {{h + ".7.20", "1"}, {h + ".3.20", "200"}, {h + ".4.20", "50"}}},
        {"createRequest on an existing row",
         {h + ".7.1", "i", "2"},
         "inconsistentValue",
         {{h + ".7.1", "1"}}},
        {"the interval of a valid row is fixed",
         {h + ".5.3", "i", "60"},
         "inconsistentValue",
         {{h + ".5.3", "30"}}},
        {"its owner is not", {h + ".6.3", "s", "noc"}, "", {{h + ".6.3", "noc"}}},
        {"a cell of a missing row without createRequest",
         {h + ".2.21", "o", kIfIndex + "1"},
         "inconsistentName",
         {{h + ".7.21", "none"}}},
        {"a refused cell takes the row's creation with it",
         {h + ".7.22", "i", "2", h + ".5.22", "i", "4000"},
         "wrongValue",
         {{h + ".7.22", "none"}}},
        {"an alarm on a text",
         {a + ".12.30", "i", "2", a + ".3.30", "o", "1.3.6.1.2.1.1.1.0"},
         "wrongValue",
         {{a + ".12.30", "none"}}},
        {"an alarm on an instance the agent does not serve",
         {a + ".12.30", "i", "2", a + ".3.30", "o", "1.3.6.1.2.1.2.2.1.10.99"},
         "wrongValue",
         {{a + ".12.30", "none"}}},
        {"the thresholds of a valid alarm are fixed",
         {a + ".7.1", "i", "1"},
         "inconsistentValue",
         {{a + ".7.1", "20000"}}},
        {"under creation again they can change, then valid",
         {a + ".12.1", "i", "3", a + ".7.1", "i", "50000"},
         "",
         {{a + ".12.1", "3"}, {a + ".7.1", "50000"}}},
        {"valid again", {a + ".12.1", "i", "1"}, "", {{a + ".12.1", "1"}}},
        {"an event made in one request and described",
         {e + ".7.40", "i", "2", e + ".2.40", "s", "uplink down", e + ".3.40", "i", "2"},
         "",
         {{e + ".7.40", "3"}, {e + ".2.40", "uplink down"}, {e + ".3.40", "2"}}},
        {"an event type out of range", {e + ".3.40", "i", "5"}, "wrongValue", {{e + ".3.40", "2"}}},
        {"statistics on port 6, made",
         {s + ".21.30", "i", "2", s + ".2.30", "o", kIfIndex + "6", s + ".20.30", "s", "noc"},
         "",
         {{s + ".21.30", "3"}, {s + ".5.30", "0"}}},
        {"the data source of valid statistics is fixed",
         {s + ".2.1", "o", kIfIndex + "2"},
         "inconsistentValue",
         {{s + ".2.1", "." + kIfIndex + "1"}}},
        {"valid, counting from now", {s + ".21.30", "i", "1"}, "", {{s + ".21.30", "1"}}},
        {"invalid removes a row",
         {s + ".21.12", "i", "4"},
         "",
         {{s + ".21.12", "none"}, {s + ".5.12", "none"}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const ToolResult r = set(step.varbinds);
        if (step.error.isEmpty())
            EXPECT_EQ(r.exitCode, 0) << r.all().toStdString();
        else
            EXPECT_TRUE(r.all().contains(step.error)) << r.all().toStdString();
        for (const auto& [oid, value] : step.after)
            EXPECT_EQ(agent(oid).toStdString(), value.toStdString()) << oid.toStdString();
    }
    // The new statistics row counts port 6's packets since it became valid.
    QThread::msleep(1200);
    // Row 30 became valid only in the last steps, so its packet count must stay below a tenth of
    // row 6's.
    const QStringList counted = get({s + ".5.30", s + ".5.6"});
    ASSERT_EQ(counted.size(), 2);
    EXPECT_GT(counted[0].toULongLong(), 0u);
    EXPECT_LT(counted[0].toULongLong() * 10, counted[1].toULongLong());
}

} // namespace

# `cpack -G DEB` in the build folder makes qrx5112_<version>_<arch>.deb from
# the installed tree. Its dependencies come from the shared libraries the
# programs link (dpkg-shlibdeps), plus what the launcher runs.
set(CPACK_PACKAGE_NAME qrx5112)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The qrx5112 developers")
set(CPACK_PACKAGE_CONTACT "The qrx5112 developers <maintainers@qrx5112.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "device manager for the QRX-5100-12 managed Ethernet switch")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "qrx5112 opens one QRX-5100-12 switch: its live front panel and some 430\n\
menu commands, each a screen that reads and writes the switch's MIB objects\n\
over SNMP v1, v2c or v3.\n\
.\n\
qrx5112-sim simulates the switch's SNMP agent on loopback, and qrx5112-demo\n\
opens the program on it, so that the program can be shown without a switch.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The launcher uses pkill.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "procps")
# The launcher runs xvfb-run only when there is no display at all.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xvfb, snmp")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

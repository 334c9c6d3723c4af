#pragma once
#include "views/GenericScreen.h"

// The two screens of the front panel's port popup: one port's information
// and its configuration, read with the port's "<port>.<medium>" instance.
extern const GenericScreenSpec PortInformationScreen;
extern const GenericScreenSpec PortConfigurationScreen;

// The caption's address part for a port: "<address> / Port <port>".
QString PortScreenAddress(const QString& addressText, const QString& portText);

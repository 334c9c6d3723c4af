#pragma once

class QLineEdit;
class QWidget;

// The file-server address of a transfer screen must be a unicast host
// address; otherwise "Please input a valid ip" is shown, the focus goes to
// the edit and false comes back. The address goes to the switch as a value
// only: the program itself never contacts the server.
bool CheckFileServerAddress(QWidget* screen, QLineEdit* edit);

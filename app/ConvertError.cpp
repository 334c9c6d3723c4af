/*
 * Keeps the message as a QString and as a std::string copy, whose buffer what() returns.
 */
#include "app/ConvertError.h"

ConvertError::ConvertError(QString text) : m_text(std::move(text)), m_what(m_text.toStdString()) {}

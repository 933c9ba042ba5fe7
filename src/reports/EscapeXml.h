#pragma once

#include <QString>

// Makes the text safe inside an XML attribute in either quotes: & first, so that the entities
// put in are not escaped again, then ', <, > and ".
void EscapeXml(QString& text);

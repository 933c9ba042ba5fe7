#pragma once

#include <QString>

// Makes the text safe inside an XML attribute in either quotes: & first, so that the entities
// put in are not escaped again, then ', <, > and ". A character XML does not allow at all
// (a control character other than tab and line ends, a lone surrogate, U+FFFE, U+FFFF)
// becomes U+FFFD, so that the file stays readable and the row is still shown.
void EscapeXml(QString& text);

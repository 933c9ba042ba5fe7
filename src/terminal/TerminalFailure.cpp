#include "terminal/TerminalFailure.h"

#include "resources/Texts.h"
#include "terminal/QT71Codes.h"

TerminalFailure TerminalFailure::OfStatus(int result, const QString& readerTerm) {
    if (result == QT71Code::Send::Failed)
        return {LoadString(32806), LoadString(32806)};
    if (result == QT71Code::Status::Unsupported)
        return {LoadString(32779), LoadString(224)};
    return {LoadString(32779), FormatString(32778, readerTerm)};
}

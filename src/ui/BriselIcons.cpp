/*
 * Looks up an id in a fixed table of file names and loads the matching PNG from the Qt resources.
 * Reader states are first turned into ids and then take the same path.
 */
#include "ui/BriselIcons.h"

#include "core/CommandIds.h"
#include <QHash>

// Outside any namespace, as the resource macro needs. The icons live in a static library:
// nothing would pull their resource in otherwise.
static void RegisterIcons() {
    // The static initialiser runs the registration once, however often icons are asked for.
    static const bool registered = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)registered;
}

QIcon BriselIcon(int id) {
    static const QHash<int, const char*> files = {
        {128, "brisel"},
        {138, "reader-idle"},
        {140, "reader-busy"},
        {141, "reader-error"},
        {CommandId::Status, "status"},
        {CommandId::SerialPort, "serialport"},
        {CommandId::SetTime, "settime"},
        {CommandId::Download, "download"},
        {CommandId::Stop, "stop"},
        {CommandId::Clear, "clear"},
        {CommandId::CreateReport, "report"},
        {CommandId::Readers, "readers"},
        {CommandId::Units, "units"},
        {CommandId::Categories, "categories"},
    };
    const auto file = files.find(id);
    if (file == files.end())
        return {};
    // This must come before the QIcon is made, or its ":/icons/" path may not be found.
    RegisterIcons();
    return QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(file.value())));
}

QIcon ReaderStateIcon(ReaderState state) {
    switch (state) {
    case ReaderState::Busy:
        return BriselIcon(140);
    case ReaderState::Error:
        return BriselIcon(141);
    case ReaderState::Idle:
        break;
    }
    // Idle shares this return with a value outside the enum, so there is always an icon.
    return BriselIcon(138);
}

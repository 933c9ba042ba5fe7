#include "platform/odbc/CDataLinkFields.h"

#include "platform/odbc/CConnectionString.h"

#include <QStringList>

namespace {

// The attributes that have a field of their own for this kind of source; every other one stays
// among the options, so that a string edited in the dialog keeps it. PASSWORD is the other
// spelling drivers take for PWD.
QStringList OwnKeys(const CDataLinkFields& fields) {
    QStringList keys{fields.kind == CDataLinkFields::Kind::DataSource ? "DSN" : "DRIVER", "UID",
                     "PWD", "PASSWORD"};
    if (fields.UsesFile())
        keys << "DATABASE";
    if (fields.UsesServer())
        keys << "SERVER"
             << "PORT"
             << "DATABASE";
    return keys;
}

void SetIfGiven(CConnectionString& text, const QString& key, const QString& value) {
    if (!value.isEmpty())
        text.Set(key, value);
}

} // namespace

CDataLinkFields CDataLinkFields::FromConnectionString(const QString& text) {
    const CConnectionString parsed(text);
    CDataLinkFields fields;
    if (parsed.Has("DSN")) {
        fields.kind = Kind::DataSource;
        fields.dataSource = parsed.Value("DSN");
    } else {
        fields.driver = parsed.Value("DRIVER");
    }
    if (fields.UsesFile())
        fields.file = parsed.Value("DATABASE");
    if (fields.UsesServer()) {
        fields.server = parsed.Value("SERVER");
        fields.port = parsed.Value("PORT");
        fields.database = parsed.Value("DATABASE");
    }
    fields.user = parsed.Value("UID");
    // Never left in the options, which are shown as they stand.
    fields.password = parsed.Has("PWD") ? parsed.Value("PWD") : parsed.Value("PASSWORD");

    const QStringList ownKeys = OwnKeys(fields);
    CConnectionString rest;
    for (const auto& attribute : parsed.Attributes()) {
        if (!ownKeys.contains(attribute.key, Qt::CaseInsensitive))
            rest.Set(attribute.key, attribute.value);
    }
    fields.options = rest.Text();
    return fields;
}

QString CDataLinkFields::ConnectionString() const {
    CConnectionString text;
    if (kind == Kind::DataSource)
        text.Set("DSN", dataSource);
    else
        text.Set("DRIVER", driver);
    if (UsesFile())
        SetIfGiven(text, "DATABASE", file);
    if (UsesServer()) {
        SetIfGiven(text, "SERVER", server);
        SetIfGiven(text, "PORT", port);
        SetIfGiven(text, "DATABASE", database);
    }
    SetIfGiven(text, "UID", user);
    SetIfGiven(text, "PWD", password);
    // The fields win over the same attributes typed among the options.
    const CConnectionString typed(options);
    for (const auto& attribute : typed.Attributes()) {
        if (!text.Has(attribute.key))
            text.Set(attribute.key, attribute.value);
    }
    return text.Text();
}

bool CDataLinkFields::IsFileDriver(const QString& driver) {
    return driver.contains("sqlite", Qt::CaseInsensitive);
}

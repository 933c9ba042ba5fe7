/*
 * Splits a connection string into fields and puts it together again. FromConnectionString gives
 * the known attributes their own fields and gathers the rest in the options; ConnectionString
 * writes the fields first and then adds the options.
 */
#include "ui/import/CDataLinkFields.h"

#include "platform/odbc/CConnectionString.h"

#include <QStringList>

namespace {

// Attributes with a field of their own; PASSWORD is the other spelling drivers take for PWD.
const QStringList OwnKeys{"DRIVER", "DSN", "DATABASE", "SERVER", "PORT", "UID", "PWD", "PASSWORD"};

// An empty field leaves its attribute out altogether, so no key is written without a value.
void SetIfGiven(CConnectionString& text, const QString& key, const QString& value) {
    if (!value.isEmpty())
        text.Set(key, value);
}

} // namespace

CDataLinkFields CDataLinkFields::FromConnectionString(const QString& text) {
    const CConnectionString parsed(text);
    CDataLinkFields fields;
    // DSN wins over DRIVER. In a string with both, the driver is not kept, not even among the
    // options.
    if (parsed.Has("DSN")) {
        fields.kind = Kind::DataSource;
        fields.dataSource = parsed.Value("DSN");
    } else {
        fields.driver = parsed.Value("DRIVER");
    }
    // DATABASE stands for a path or for a name. UsesFile is asked only after the kind and driver
    // are set.
    if (fields.UsesFile())
        fields.file = parsed.Value("DATABASE");
    else
        fields.database = parsed.Value("DATABASE");
    fields.server = parsed.Value("SERVER");
    fields.port = parsed.Value("PORT");
    fields.user = parsed.Value("UID");
    // Never left in the options, which are shown as they stand.
    fields.password = parsed.Has("PWD") ? parsed.Value("PWD") : parsed.Value("PASSWORD");

    CConnectionString rest;
    for (const auto& attribute : parsed.Attributes()) {
        // From SERVER=db;SSLMODE=require only SSLMODE=require goes to the options. Case is
        // ignored, so Pwd is held back like PWD.
        if (!OwnKeys.contains(attribute.key, Qt::CaseInsensitive))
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
    // A password that was read from PASSWORD is written as PWD.
    SetIfGiven(text, "PWD", password);
    // The fields win over the same attributes typed among the options.
    const CConnectionString typed(options);
    for (const auto& attribute : typed.Attributes()) {
        // With a server, a PORT among the options is dropped when the port field is filled, and
        // used when that field is empty.
        if (!text.Has(attribute.key))
            text.Set(attribute.key, attribute.value);
    }
    return text.Text();
}

bool CDataLinkFields::IsFileDriver(const QString& driver) {
    return driver.contains("sqlite", Qt::CaseInsensitive);
}

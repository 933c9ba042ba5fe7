/*
 * Tries to reach ODBC sources that are silent, missing or properly set up, and checks that a
 * failure comes in time and names its cause. OpenFailure turns an attempt into its error text,
 * while small helper objects provide a server that never answers and a private list of data
 * sources. The last test goes the whole way from a written odbc.ini to an open connection.
 */
#include "platform/odbc/CConnectionString.h"
#include "platform/odbc/COdbcConnection.h"
#include "platform/odbc/COdbcEnvironment.h"
#include "platform/odbc/COdbcException.h"
#include "platform/odbc/COdbcStatement.h"
#include "support/env/QtPrinters.h"
#include "support/odbc/SqliteTestSource.h"
#include "support/odbc/TestDrivers.h"
#include "support/pg/PgTestServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The text of the failure to open the connection string; empty when it opened.
std::string OpenFailure(const QString& connectionString, int loginTimeout) {
    try {
        COdbcConnection connection;
        connection.Open(connectionString, loginTimeout);
        return {};
    } catch (const COdbcException& e) {
        return e.what();
    }
}

// The PostgreSQL client library takes a server name that starts with a slash as the folder of a
// local socket, so no network is involved.
QString PostgresAt(const QString& folder) {
    CConnectionString text(PgTestServer::ConnectionString("postgres"));
    text.Set("SERVER", folder);
    return text.Text();
}

// A server socket that takes connections into its backlog and never answers them.
class SilentServer {
public:
    explicit SilentServer(const QString& socketPath) {
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(socketPath);
        // The path is copied without its closing zero; the address was cleared above, which
        // supplies it.
        std::memcpy(address.sun_path, path.constData(), path.size());
        // Once the socket listens, the system completes connections by itself, up to the backlog,
        // without a call to accept. A client therefore connects and then waits for an answer.
        if (::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_socket, 8) != 0)
            throw std::runtime_error("cannot listen on the test socket");
    }
    ~SilentServer() { ::close(m_socket); }

private:
    int m_socket = -1;
};

// The driver manager reads the user's data sources from this file while the object lives.
class UserDataSources {
public:
    // Has to be created before the data sources are listed or opened, and has to live until that
    // is done.
    explicit UserDataSources(const QString& file) { qputenv("ODBCINI", QFile::encodeName(file)); }
    ~UserDataSources() { qunsetenv("ODBCINI"); }
};

TEST(OdbcReach, AServerThatNeverAnswersFailsWithinTheLoginTimeout) {
    QTemporaryDir folder;
    // The client library looks in the folder for a socket of exactly this name, which ends in the
    // port number.
    SilentServer server(folder.filePath(".s.PGSQL.5432"));
    QElapsedTimer clock;
    clock.start();
    // Connecting succeeds at once, so the two seconds have to limit the wait for the server's
    // first reply.
    const std::string failure = OpenFailure(PostgresAt(folder.path()), 2);
    EXPECT_NE(failure.find("timeout"), std::string::npos) << failure;
    // Well below the default time-out even on a loaded machine.
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST(OdbcReach, SourcesThatCannotBeOpenedSayWhy) {
    QTemporaryDir folder;
    // The causes differ: a folder without a socket, a driver file that does not exist, an unknown
    // source name, and a string that names nothing. Each text has to hold the part that tells them
    // apart.
    const struct {
        QString connectionString;
        const char* part;
    } cases[] = {
        {PostgresAt(folder.path()), "No such file or directory"},
        {"DRIVER=" + folder.filePath("missing.so") + ";DATABASE=x", "missing.so"},
        {"DSN=NoSuchSourceAnywhere", "not found"},
        {"", "not found"},
    };
    for (const auto& c : cases) {
        const std::string failure = OpenFailure(c.connectionString, 2);
        EXPECT_NE(failure.find(c.part), std::string::npos)
            << c.connectionString.toStdString() << ": " << failure;
    }
}

TEST(OdbcReach, ListsTheInstalledDriversAndTheUsersDataSources) {
    QTemporaryDir folder;
    QFile ini(folder.filePath("odbc.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    SqliteTestSource source;
    source.Execute({"CREATE TABLE named (n INTEGER)"});
    // The section's name is the name of the data source. The driver is given as a file, so the
    // entry does not depend on a registered driver name.
    ini.write(QString("[Brisel Test]\nDriver=%1\nDatabase=%2\n")
                  .arg(SqliteDriverFile(), source.Path())
                  .toUtf8());
    // Closing writes the buffered text to disk, where the driver manager reads it.
    ini.close();
    const UserDataSources userSources(ini.fileName());

    const auto environment = COdbcEnvironment::Shared();
    EXPECT_TRUE(environment->Drivers().contains("SQLite3")) << "scripts/setup.sh registers it";
    const auto sources = environment->DataSources();
    const auto found = std::find_if(sources.begin(), sources.end(),
                                    [](const auto& s) { return s.name == "Brisel Test"; });
    // Stops the test here if the source is not listed, as the next line reads through the
    // iterator.
    ASSERT_NE(found, sources.end());
    EXPECT_EQ(found->driver, SqliteDriverFile());

    COdbcConnection connection;
    connection.Open("DSN=Brisel Test");
    // Finding the table shows that the name led to this very database file, not merely to some
    // source that opens.
    EXPECT_EQ(connection.TablesAndViews(), QStringList{"named"});
}

} // namespace

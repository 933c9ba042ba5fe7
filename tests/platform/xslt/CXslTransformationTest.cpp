/*
 * Runs stylesheets over small XML files and checks the output, the messages and the limits put on
 * a transformation. The calls go in a fixed order: optional parameters or a stop flag first, then
 * LoadStylesheet, then Transform; both steps return false on failure and leave the reason in
 * Errors. The fixture keeps input, stylesheet and output in a temporary folder, and Run does both
 * steps on the same two rows. Later tests cover stopping a long run, failed writes, stylesheets
 * that try to write files or reach the network, and several transformations at once.
 */
#include "platform/xslt/CXslTransformation.h"

#include "support/env/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// The literals are cut after the hex escapes because an escape takes in each hex digit that
// follows: "\x8c" and "a" written together would be read as one number.
const QByteArray kRowsXml = "<?xml version='1.0' encoding='utf-8'?>\n<data>\n"
                            "\t<row name='Ana' n='2'/>\n\t<row name='\xc4\x8c"
                            "a\xc4\x8d"
                            "ak' n='3'/>\n"
                            "</data>\n";

// Wraps body in a template for the document root, with top placed before that template, where a
// test can declare parameters. The text output method keeps markup out of the result, so a test
// can compare the output exactly.
QByteArray Stylesheet(const QByteArray& body, const QByteArray& top = {}) {
    return "<?xml version='1.0' encoding='utf-8'?>\n"
           "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>\n"
           "<xsl:output method='text' encoding='utf-8'/>\n" +
           top + "<xsl:template match='/'>" + body + "</xsl:template>\n</xsl:stylesheet>\n";
}

class XslTransformationTest : public ::testing::Test {
protected:
    // The transformation takes std::string paths, while the Qt file helpers take QString; this is
    // where names cross over.
    std::string Path(const QString& name) const { return m_dir.filePath(name).toStdString(); }
    std::string Write(const QString& name, const QByteArray& bytes) const {
        WriteFileBytes(m_dir.filePath(name), bytes);
        return Path(name);
    }
    QByteArray Output() const { return FileBytes(m_dir.filePath("out.htm")); }

    // Loads the stylesheet and runs it on the rows; true when both steps succeeded.
    bool Run(CXslTransformation& transformation, const QByteArray& stylesheet) {
        const std::string xml = Write("report.xml", kRowsXml);
        // If loading fails, && skips Transform and Errors holds the messages of the load alone.
        return transformation.LoadStylesheet(Write("style.xsl", stylesheet)) &&
               transformation.Transform(xml, Path("out.htm"));
    }

    // Removed with its contents when the fixture is destroyed, so each test starts with an empty
    // folder.
    QTemporaryDir m_dir;
};

TEST_F(XslTransformationTest, WritesTheHtmlOfTheRowsInUtf8) {
    CXslTransformation transformation;
    const QByteArray stylesheet =
        "<?xml version='1.0' encoding='utf-8'?>\n"
        "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>\n"
        "<xsl:output method='html' encoding='utf-8'/>\n"
        "<xsl:template match='/'><html><head/><body><table><xsl:for-each select='data/row'>"
        "<tr><td><xsl:value-of select='@name'/></td><td><xsl:value-of select='@n * 2'/></td></tr>"
        "</xsl:for-each></table></body></html></xsl:template>\n</xsl:stylesheet>\n";
    ASSERT_TRUE(Run(transformation, stylesheet)) << transformation.Errors();
    const QByteArray html = Output();
    // The second cell shows that the expression was worked out: @n is 2 for Ana, and '@n * 2'
    // gives 4.
    EXPECT_TRUE(html.contains("<tr>\n<td>Ana</td>\n<td>4</td>\n</tr>")) << html.constData();
    EXPECT_TRUE(html.contains("<td>\xc4\x8c"
                              "a\xc4\x8d"
                              "ak</td>"))
        << html.constData();
    // The stylesheet writes an empty head, so the charset has to come from the html output method,
    // which adds it there.
    EXPECT_TRUE(html.contains("charset=utf-8")) << html.constData();
    // A successful run leaves no messages behind.
    EXPECT_EQ(transformation.Errors(), "");
}

TEST_F(XslTransformationTest, ParametersArriveAsTheStringsTheyAre) {
    // A parameter handed over as an XPath expression needs quotes around it, and an XPath 1.0
    // literal has no escape for its own quote character. The values holding both kinds of quote
    // therefore cannot simply be wrapped in one of them.
    const std::vector<std::string> values = {
        "plain",
        "",
        "it's",
        "say \"hi\"",
        "both ' and \" at once",
        "\"'\"'",
        "1 + 1",            // XPath would make 2 of it
        "concat('a', 'b')", // and 'ab' of this
        "R&D <1>",
        "\xc4\x8c"
        "a\xc4\x8d"
        "ak",
    };
    for (const std::string& value : values) {
        CXslTransformation transformation;
        transformation.AddParameter("Title", value);
        // Setting a parameter the stylesheet does not declare must not make the run fail.
        transformation.AddParameter("Unused", "x");
        const QByteArray stylesheet =
            Stylesheet("[<xsl:value-of select='$Title'/>][<xsl:value-of select='$Other'/>]",
                       "<xsl:param name='Title'/><xsl:param name='Other' select=\"'default'\"/>\n");
        ASSERT_TRUE(Run(transformation, stylesheet)) << value << "\n" << transformation.Errors();
        // The brackets make an empty value visible, as in "[][default]". Other was not set, so it
        // keeps the default from its select.
        EXPECT_EQ(Output().toStdString(), "[" + value + "][default]");
    }
}

TEST_F(XslTransformationTest, AStylesheetThatCannotBeUsedFailsWithItsReason) {
    struct Case {
        const char* what;
        QByteArray bytes; // empty: no file
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"missing", {}, "cannot be read"},
        {"not XML", "<xsl:stylesheet", "cannot be read"},
        {"not a stylesheet", "<html><body/></html>", "is not valid"},
        {"bad XPath", Stylesheet("<xsl:value-of select='data/row[@n ='/>"), "is not valid"},
        {"no select", Stylesheet("<xsl:value-of/>"), "is not valid"},
        {"unknown instruction", Stylesheet("<xsl:bogus-element/>"), "xsl:bogus-element"},
        {"unknown instruction imported", Stylesheet("x", "<xsl:import href='bogus.xsl'/>"),
         "is not valid"},
    };
    Write("bogus.xsl", Stylesheet("<p><xsl:bogus-element/></p>"));
    for (const Case& c : cases) {
        // Takes away the stylesheet of the case before, without which the "missing" case could
        // find a file.
        QFile::remove(m_dir.filePath("style.xsl"));
        if (!c.bytes.isEmpty())
            Write("style.xsl", c.bytes);
        CXslTransformation transformation;
        EXPECT_FALSE(transformation.LoadStylesheet(Path("style.xsl"))) << c.what;
        EXPECT_NE(transformation.Errors().find(c.reason), std::string::npos)
            << c.what << ": " << transformation.Errors();
        // The message has to name the stylesheet as well as the reason, so that a user can tell
        // which file to mend.
        EXPECT_NE(transformation.Errors().find(Path("style.xsl")), std::string::npos) << c.what;
        // Transform after a failed load must fail too, and must not leave an output file behind.
        EXPECT_FALSE(transformation.Transform(Write("report.xml", kRowsXml), Path("out.htm")));
        EXPECT_FALSE(QFile::exists(m_dir.filePath("out.htm"))) << c.what;
    }
}

// A later version's instructions are passed over, as XSLT 1.0 asks.
TEST_F(XslTransformationTest, AStylesheetOfALaterVersionSkipsWhatItDoesNotKnow) {
    // In a stylesheet of version 1.0 the same instruction is an error, as the cases above show.
    // Here its fallback child runs instead and writes "old".
    QByteArray later = Stylesheet("<xsl:bogus-element><xsl:fallback>old</xsl:fallback>"
                                  "</xsl:bogus-element>");
    // The search text starts with "stylesheet" so that the XML declaration, which also says
    // version='1.0', stays as it is.
    later.replace("stylesheet version='1.0'", "stylesheet version='2.0'");
    CXslTransformation transformation;
    ASSERT_TRUE(Run(transformation, later)) << transformation.Errors();
    EXPECT_EQ(Output(), "old");
}

TEST_F(XslTransformationTest, EachMessageHasALineOfItsOwn) {
    // A folder in place of the file brings two messages, one from the system and one from the XML
    // parser, which is what this test needs.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.xsl"));
    CXslTransformation transformation;
    EXPECT_FALSE(transformation.LoadStylesheet(Path("folder.xsl")));
    const QStringList lines = QString::fromStdString(transformation.Errors()).split('\n');
    // On a list, contains compares whole entries, so two messages run together on one line would
    // not match.
    EXPECT_TRUE(lines.contains("Is a directory")) << transformation.Errors();
    EXPECT_TRUE(
        lines.contains(QString::fromStdString(Path("folder.xsl")) + ":1: Document is empty"))
        << transformation.Errors();
}

TEST_F(XslTransformationTest, FailsOnInputItCannotReadOrAStylesheetThatStops) {
    CXslTransformation transformation;
    // One loaded stylesheet serves both Transform calls below: a missing input and one cut off in
    // the middle of a tag.
    ASSERT_TRUE(transformation.LoadStylesheet(Write("style.xsl", Stylesheet("x"))));
    EXPECT_FALSE(transformation.Transform(Path("none.xml"), Path("out.htm")));
    EXPECT_NE(transformation.Errors().find("none.xml"), std::string::npos);
    EXPECT_FALSE(transformation.Transform(Write("cut.xml", "<data><row"), Path("out.htm")));

    CXslTransformation stopping;
    // terminate='yes' makes the stylesheet end its own run. That counts as a failure, and the
    // message text must reach Errors.
    EXPECT_FALSE(Run(stopping, Stylesheet("<xsl:message terminate='yes'>no rows</xsl:message>")));
    EXPECT_NE(stopping.Errors().find("no rows"), std::string::npos) << stopping.Errors();
}

TEST_F(XslTransformationTest, AStopEndsTheTransformationWithinASecond) {
    // Every attribute of 100 rows against every other, six deep: it never ends by itself.
    const QByteArray endless =
        Stylesheet("<xsl:for-each select='//@*'><xsl:for-each select='//@*'>"
                   "<xsl:for-each select='//@*'><xsl:for-each select='//@*'>"
                   "<xsl:for-each select='//@*'><xsl:for-each select='//@*'>x"
                   "</xsl:for-each></xsl:for-each></xsl:for-each></xsl:for-each>"
                   "</xsl:for-each></xsl:for-each>");
    std::atomic<bool> stop = false;
    CXslTransformation transformation;
    // The flag is still false here and is set while Transform runs, so the transformation has to
    // watch the flag itself; a copy of its value taken now would not do.
    transformation.StopWhen(stop);
    std::chrono::steady_clock::time_point stopped;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // well into it
        // The time is taken before the flag is set, so the measured span covers the whole delay
        // from the request to the end.
        stopped = std::chrono::steady_clock::now();
        stop = true;
    });
    // 100 rows with two attributes each give 200 nodes for '//@*', and six nested loops make 200^6
    // = 64,000,000,000,000 rounds.
    QByteArray rows = "<data>";
    for (int i = 0; i < 100; ++i)
        rows += "<row name='Ana' n='2'/>";
    ASSERT_TRUE(transformation.LoadStylesheet(Write("endless.xsl", endless)));
    EXPECT_FALSE(transformation.Transform(Write("rows.xml", rows + "</data>"), Path("out.htm")));
    // Taken before the join, so that it marks the end of Transform. The join then makes it sound
    // to read stopped, which the other thread wrote.
    const auto ended = std::chrono::steady_clock::now();
    stopper.join();
    EXPECT_LT(ended - stopped, std::chrono::seconds(1));
    EXPECT_NE(transformation.Errors().find("stopped"), std::string::npos)
        << transformation.Errors();
    // What the endless run had produced before the stop must not turn up as output.
    EXPECT_TRUE(Output().isEmpty());

    // Already stopped, it does not even read its input.
    CXslTransformation late;
    late.StopWhen(stop);
    // A raised flag does not keep the stylesheet from loading; it is Transform that refuses.
    ASSERT_TRUE(late.LoadStylesheet(Write("plain.xsl", Stylesheet("x"))));
    EXPECT_FALSE(late.Transform(Write("report.xml", kRowsXml), Path("late.htm")));
    EXPECT_NE(late.Errors().find("report.xml cannot be read: stopped"), std::string::npos)
        << late.Errors();
    EXPECT_FALSE(QFile::exists(m_dir.filePath("late.htm")));
}

TEST_F(XslTransformationTest, AnOutputThatCannotBeWrittenIsAFailure) {
    CXslTransformation transformation;
    const std::string xml = Write("report.xml", kRowsXml);
    ASSERT_TRUE(transformation.LoadStylesheet(Write("style.xsl", Stylesheet("some text"))));
    // The folder in this path does not exist, so the output file cannot be created, and the
    // message has to name it.
    EXPECT_FALSE(transformation.Transform(xml, Path("missing/out.htm")));
    EXPECT_NE(transformation.Errors().find("missing/out.htm"), std::string::npos);

    CXslTransformation full; // every write to /dev/full finds the disk full
    ASSERT_TRUE(full.LoadStylesheet(Path("style.xsl")));
    // /dev/full can be opened, and the error comes when data is written to it. Success may
    // therefore be reported only after the output has really gone out.
    EXPECT_FALSE(full.Transform(xml, "/dev/full"));
    EXPECT_NE(full.Errors().find("No space left"), std::string::npos) << full.Errors();
}

TEST_F(XslTransformationTest, StylesheetsWriteNoFileAndMakeNoFolder) {
    // The first target lies in a folder that exists; the second would need the folder "made" to be
    // created first.
    for (const QString target : {"written.htm", "made/written.htm"}) {
        CXslTransformation transformation;
        const QByteArray href = m_dir.filePath(target).toUtf8();
        const QByteArray stylesheet =
            "<?xml version='1.0'?>\n"
            "<xsl:stylesheet version='1.1' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>\n"
            "<xsl:template match='/'>page<xsl:document href='" +
            href + "' method='text'>secret</xsl:document></xsl:template>\n</xsl:stylesheet>\n";
        // The attempt fails the whole run, even though the stylesheet also has ordinary output,
        // "page".
        EXPECT_FALSE(Run(transformation, stylesheet)) << target.toStdString();
        EXPECT_FALSE(QFile::exists(m_dir.filePath(target))) << target.toStdString();
        EXPECT_FALSE(QDir(m_dir.filePath("made")).exists());
    }
}

TEST_F(XslTransformationTest, StylesheetsReachNoNetwork) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Loopback keeps the test on this machine. The port stays 0 from the initialisation, so the
    // system picks a free one and getsockname below tells which.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const QByteArray url = "http://127.0.0.1:" + QByteArray::number(ntohs(address.sin_port));

    CXslTransformation reading;
    // The return value is left unchecked here: what counts is that the refused document leaves a
    // message and that no connection arrives.
    Run(reading, Stylesheet("<xsl:copy-of select=\"document('" + url + "/rows.xml')\"/>"));
    EXPECT_FALSE(reading.Errors().empty());
    CXslTransformation importing;
    EXPECT_FALSE(Run(importing, Stylesheet("x", "<xsl:import href='" + url + "/a.xsl'/>\n")));

    // The system completes a connection to a listening socket without waiting for accept, and the
    // listener then polls as readable. A poll with no wait is enough to show whether one came in,
    // and 0 means that none did.
    pollfd waiting{listener, POLLIN, 0};
    EXPECT_EQ(::poll(&waiting, 1, 0), 0) << "a stylesheet connected to " << url.constData();
    ::close(listener);
}

TEST_F(XslTransformationTest, RunsAtOnceKeepTheirOwnMessages) {
    const std::string xml = Write("report.xml", kRowsXml);
    const std::string good = Write("good.xsl", Stylesheet("ok"));
    // The bad stylesheet stops with the message "bad" and the good one says nothing, so a message
    // that strayed from one run into another would show in a good run's errors.
    const std::string bad =
        Write("bad.xsl", Stylesheet("<xsl:message terminate='yes'>bad</xsl:message>"));
    std::vector<std::string> errors(8);
    std::vector<bool> results(8);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < 20; ++round) {
                // A new transformation in each round, so that setting up and tearing down overlap
                // between the threads as well as the runs themselves.
                CXslTransformation transformation;
                // One output file per thread, since they all write into the same folder; the
                // stylesheets and the XML are shared and just read.
                const std::string output = Path(QString("out%1.htm").arg(i));
                results[i] = transformation.LoadStylesheet(i % 2 ? bad : good) &&
                             transformation.Transform(xml, output);
                errors[i] = transformation.Errors();
                if (results[i] != (i % 2 == 0))
                    return;
            }
        });
    // The threads refer to locals of this test, so they must be finished before those are examined
    // or go out of scope.
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(results[i], i % 2 == 0) << i << ": " << errors[i];
        // Odd numbers ran the bad stylesheet and must show its message; even ones ran the good one
        // and must show none.
        if (i % 2)
            EXPECT_NE(errors[i].find("bad"), std::string::npos) << i << ": " << errors[i];
        else
            EXPECT_EQ(errors[i], "") << i;
    }
}

} // namespace

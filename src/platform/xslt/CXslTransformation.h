#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One XSL transformation: a stylesheet file applied to an XML file, the HTML (or whatever the
// stylesheet's output says) written to a file. Parameters are strings, passed as they stand
// whatever quotes they hold. Stylesheets may read local files but never write a file, make a
// folder or reach the network. Each step returns false on failure and leaves its reasons in
// Errors(), which gathers every message of this object's steps alone.
class CXslTransformation {
public:
    CXslTransformation();
    ~CXslTransformation();

    CXslTransformation(const CXslTransformation&) = delete;
    CXslTransformation& operator=(const CXslTransformation&) = delete;

    // Reads and compiles the stylesheet: false when it is missing or not a valid stylesheet.
    bool LoadStylesheet(const std::string& path);

    // A global parameter of the stylesheet, as a string value.
    void AddParameter(const std::string& name, const std::string& value);

    // Once the flag, set on any thread, is true, the transformation ends within moments,
    // reading, transforming or writing, and fails. The flag must outlive the object.
    void StopWhen(const std::atomic<bool>& stop);

    // Applies the loaded stylesheet to the XML file and writes the result to the output file,
    // which is created or replaced. After a failure the output file holds nothing usable.
    bool Transform(const std::string& xmlPath, const std::string& outputPath);

    const std::string& Errors() const { return m_errors; }

private:
    struct Stylesheet;

    bool Fail(const std::string& message);
    bool Stopped() const;

    std::unique_ptr<Stylesheet> m_stylesheet;
    std::vector<std::pair<std::string, std::string>> m_parameters;
    std::string m_errors;
    const std::atomic<bool>* m_stop = nullptr;
};

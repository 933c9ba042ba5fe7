#pragma once

#include <libxml/tree.h>
#include <libxslt/xsltInternals.h>

#include <atomic>
#include <string>

// The files of a transformation, read and written a block at a time, so that a stop set on
// another thread ends the work at the next block however big the file.

// The XML document of the file, or null when it cannot be read or the stop was set: then the
// reason is the system's or "stopped", or empty when libxml2 gave its own to the error
// handler of the thread.
xmlDocPtr ReadXmlFile(const std::string& path, int options, const std::atomic<bool>* stop,
                      std::string& reason);

// Writes the result as the stylesheet's output asks, creating or replacing the file. Empty
// when every byte was written; otherwise the reason, and the file is left empty.
std::string WriteResultFile(xmlDocPtr result, xsltStylesheetPtr style, const std::string& path,
                            const std::atomic<bool>* stop);

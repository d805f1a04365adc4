/*
 * Turns a list of findings into one string, as plain lines or as a JSON array, keeping the order
 * given. Both forms share the severity names, and the JSON form passes file names and messages
 * through the escaping.
 */
#include "FindingFormat.h"

#include <cstdio>

namespace {

const char* SeverityName(const Severity s) { return s == Severity::Error ? "error" : "warning"; }

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // The cast matters where char is signed: the bytes of UTF-8 text from 0x80 up would be
        // negative, pass as control characters and be escaped one by one.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

}  // namespace

std::string FindingsAsText(const Findings& findings) {
  std::string out;
  for (const Finding& f : findings)
    out += f.shown + ":" + std::to_string(f.line) + ":" + std::to_string(f.column) + ": " + SeverityName(f.severity) +
           ": " + f.message + "\n";
  return out;
}

std::string FindingsAsJson(const Findings& findings) {
  std::string out = "[";
  for (size_t i = 0; i < findings.size(); ++i) {
    const Finding& f = findings[i];
    out += i == 0 ? "\n" : ",\n";
    out += "  {\"file\": " + JsonString(f.shown) + ", \"line\": " + std::to_string(f.line) +
           ", \"column\": " + std::to_string(f.column) + ", \"severity\": \"" + SeverityName(f.severity) +
           "\", \"message\": " + JsonString(f.message) + "}";
  }
  // No findings gives "[]" on one line.
  return out + (findings.empty() ? "]\n" : "\n]\n");
}

// help_packer SOURCE PACKED: makes a packed help file from its plain text.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "tools/help_packer/pack.h"
#include "tools/help_packer/source.h"

namespace pins {
namespace {

// Returns the failure status so that a caller can report and leave in one statement.
int Fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return EXIT_FAILURE;
}

// The packed file is replaced only after the whole source has parsed, so a fault in the text
// leaves an earlier packed file as it was.
int PackHelp(const std::string& source_path, const std::string& packed_path) {
  const Result<std::string> text = ReadFile(source_path);
  if (!text) return Fail(source_path + ": cannot be read");
  const HelpSource source = ParseHelpSource(*text);
  // The fault begins with its line number, so the message reads like "help.txt:12: too wide for
  // the page".
  if (!source.fault.empty()) return Fail(source_path + ":" + source.fault);
  if (source.pages.empty()) return Fail(source_path + ": has no pages");

  // All pages go into one string before packing, so a match can reach back into an earlier page.
  std::string records;
  for (const HelpPage& page : source.pages) records += StoreHelpText(page);
  const std::string packed = lzhuf::Pack(records);
  if (Failed(ReplaceFile(packed_path, packed))) return Fail(packed_path + ": cannot be written");

  std::printf("input:  %zu bytes\noutput: %zu bytes\ncompression: %zu%%\n", records.size(),
              packed.size(), 100 - 100 * packed.size() / records.size());
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace pins

int main(int argc, char** argv) {
  if (argc != 3) return pins::Fail("usage: help_packer SOURCE PACKED");
  return pins::PackHelp(argv[1], argv[2]);
}

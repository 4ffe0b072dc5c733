// Uses the core as an application does: values converted as the host converts them, the version,
// and an error raised inside the library caught here (its type crosses a shared library).
#include <morphel/control/morphel.h>
#include <morphel/host.h>
#include <morphel/version.h>

#include <cstdio>

int main() {
  const auto text = morphel::host::Variant(2.5f).ToText();
  const auto rounded = morphel::host::Variant(2.5).ToLong();
  if (!text || *text != "2.5" || !rounded || *rounded != 2) return 1;
  if (morphel::control::Version() != morphel::kVersion) return 2;
  try {
    morphel::control::Morphel component({});  // no site: refused
    return 3;
  } catch (const morphel::host::HostError& error) {
    if (error.number() != morphel::host::kInvalidCall) return 4;
  }
  std::puts("consumer ok");
  return 0;
}

/*
 * Checks that Single 2.5 prints as "2.5" and Double 2.5 rounds to 2.
 */
#include <morphel/host.h>

#include <cstdio>

int main() {
  const auto text = morphel::host::Variant(2.5f).ToText();
  const auto rounded = morphel::host::Variant(2.5).ToLong();
  if (!text || *text != "2.5" || !rounded || *rounded != 2) return 1;
  std::puts("consumer ok");
  return 0;
}

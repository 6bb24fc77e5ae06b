#include "platform/xml_library.h"

#include <libxml/parser.h>

#include <mutex>

namespace tov {

void InitXmlParser() {
  static std::once_flag once;
  std::call_once(once, [] { xmlInitParser(); });
}

}  // namespace tov

/// @file Category fields and page lookup.
#include "packages/shop/Category.h"

#include "platform/scene/ColorField.h"
#include "platform/scene/FieldList.h"

namespace Korvan::Shop {

// Pairs each member with its text name in the given field list, and looks pages up by a
// front-to-back scan.
void Category::DescribeFields(platform::FieldList& fields) {
  fields.Add("name", name);
  fields.Add("icon", icon);
  fields.Add("mainColor", mainColor);
  fields.Add("secondaryColor", secondaryColor);
  fields.Add("pages", pages);
}

const Page* Category::FindPage(int pageId) const {
  for (const Page& page : pages) {
    // The first match wins, and the pointer is into `pages`, so changing that vector can leave it
    // dangling.
    if (page.identifier == pageId) return &page;
  }
  return nullptr;
}

}  // namespace Korvan::Shop

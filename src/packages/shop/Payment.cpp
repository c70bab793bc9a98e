/// @file Payment fields.
#include "packages/shop/Payment.h"

#include "platform/scene/FieldList.h"

namespace Korvan::Shop {

// Hands each payment member to the field list under a key spelled exactly like the member itself.
void Payment::DescribeFields(platform::FieldList& fields) {
  fields.Add("usePayment", usePayment);
  fields.Add("paymentType", paymentType);
  fields.Add("paymentIcon", paymentIcon);
  fields.Add("equation", equation);
}

}  // namespace Korvan::Shop

#pragma once
// What the printers shared by both editions read of the return's identity and of its shown
// location: the department ID and business name of page 1, and the shown location's address. Each
// edition reads them from its own pages (EditionPrinting).
#include <string>

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

struct ReturnIdentity {
  std::string departmentId;
  std::string businessName;
};

struct LocationAddress {
  std::string address1;
  std::string city;
  std::string county;  // as the county list holds it
  std::string zip;
};

ReturnIdentity ReadReturnIdentity(Program& program);
LocationAddress ReadLocationAddress(Program& program);

}  // namespace varno::printing

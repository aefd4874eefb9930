#pragma once
// Values of a deployment that the program shows or opens but that are not part of any return:
// the state agency's postal address, e-mail, phone numbers and web addresses, and the maker's.
#include <string>

namespace varno {

struct DeploymentSettings {
  // The agency's business-services postal address (page 1's header).
  std::string agencyPostalAddress = "Business Services, 301 Assessment Plaza, Suite 801, Varevava City, VV 21201";
  // The agency's personal-property e-mail address and phone numbers.
  std::string agencyEmailAddress = "personalproperty@assessments.varevava.gov";
  std::string agencyPhoneNumbers = "Phone: (555) 010-4400   Personal Property: (555) 010-4420";
  // The agency's home page and its forms page.
  std::string agencyWebAddress = "https://assessments.varevava.gov/";
  std::string stateFormsUrl = "https://assessments.varevava.gov/forms/";
  // The state's online business filing service.
  std::string onlineFilingUrl = "https://businessfiling.varevava.gov/";
  // The savings programme's web page (the hidden fee-waiver frame of page 1).
  std::string savingsProgrammeUrl = "https://varevavasaves.varevava.gov/";
  // The extension request page.
  std::string extensionRequestUrl = "https://assessments.varevava.gov/extension-request/";
  // Where returns are mailed, and the agency's general phone and customer-service e-mail (the
  // filing instructions of Section V and the diversity addendum's resources).
  std::string agencyPostalBoxAddress = "P.O. Box 17052, Varevava City, VV 21297-1052";
  std::string agencyGeneralPhone = "(555) 010-4400";
  std::string agencyPersonalPropertyPhone = "(555) 010-4420";
  std::string agencyCustomerServiceEmail = "customerservice@assessments.varevava.gov";
  // The federal beneficial-ownership reporting page named in Section V's attestation.
  std::string beneficialOwnershipUrl = "https://www.fincen.gov/boi";
  // The employer resources of the supplemental questions.
  std::string labourNewEmployersUrl = "https://labor.varevava.gov/employment/newemployers/";
  std::string workersCompensationUrl = "https://wcc.varevava.gov/";
  std::string labourWorkplaceUrl = "https://labor.varevava.gov/workplace/";
  // The agencies that grant state benefits (the diversity addendum's resources).
  std::string smallMinorityWomenBusinessEmail = "smwoba@governor.varevava.gov";
  std::string commerceEmail = "commerce@commerce.varevava.gov";
  std::string generalServicesEmail = "procurement@dgs.varevava.gov";
  std::string comptrollerEmail = "taxpayerrelations@comptroller.varevava.gov";
  // The maker: its pages on the web and what the About window shows of it.
  std::string makerHomePage = "https://www.brellin.example/";
  std::string makerProductInformationUrl = "https://www.brellin.example/products/";
  std::string makerFaqUrl = "https://www.brellin.example/faq/";
  std::string makerOnlineSupportUrl = "https://www.brellin.example/support/";
  std::string makerFeedbackUrl = "https://www.brellin.example/feedback/";
  std::string makerCompanyName = "Brellin Software Company";
  std::string makerPostalBox = "P.O. Box 1040";
  std::string makerTown = "Varevava City, VV 21203";
  std::string makerTelephone = "Telephone: (555) 010-7700";
  std::string makerFax = "Fax: (555) 010-7701";
  std::string makerEmail = "E-mail: support@brellin.example";
  std::string makerWebAddress = "Web: www.brellin.example";
  // The state agency's personal-property page.
  std::string agencyPersonalPropertyUrl = "https://assessments.varevava.gov/personal-property/";
  // The program's entry in the desktop's menu, named in the update notice.
  std::string startMenuEntry = "VARNO 2025";
  // The article on the system's ransomware protection named in the what's-new notes.
  std::string ransomwareArticleUrl = "https://support.example.com/controlled-folder-access";
};

}  // namespace varno

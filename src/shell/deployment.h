#pragma once
// Values of a deployment that the program shows or opens but that are not part of any return:
// the state agency's postal address, e-mail, phone numbers and web addresses.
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
  // The article on the system's ransomware protection named in the what's-new notes.
  std::string ransomwareArticleUrl = "https://support.example.com/controlled-folder-access";
};

}  // namespace varno

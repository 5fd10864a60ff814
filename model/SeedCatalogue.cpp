/*
 * Builds the data the store starts with: twenty products and one security event. The order of the
 * rows is the order the screens show, since neither the search index nor the dashboard sorts them.
 */
#include "model/VelmoraStore.h"

namespace velmora {

std::vector<ProductApp> seedCatalogue() {
  // Built row by row, in table order, so identities come into being in that order.
  std::vector<ProductApp> apps;
  apps.reserve(20);
  // Every seed product gets the same last argument, "Local", so the rows leave it out. The status
  // text is both shown and handed to views::setStatusStyle, so a changed spelling reaches the
  // styling too.
  const auto add = [&apps](const char* name, const char* category, const char* version,
                           const char* status, std::vector<std::string> platforms,
                           const char* revenueStatus) {
    apps.emplace_back(name, category, version, status, std::move(platforms), revenueStatus,
                      "Local");
  };
  // The dashboard lists the first ten rows, Velmora to Wuvo. A row inserted among them pushes Wuvo
  // off that list, though the Applications grid still shows it.
  add("Velmora", "Control Centre", "0.1.0", "Active", {"macOS", "Windows", "Linux", "KavOS"},
      "Unverified");
  add("The Marrowby", "Monitoring", "2.0.0", "Active", {"iOS"}, "Unverified");
  add("Zub", "Boxing & Fitness", "2.0.0", "Active", {"iOS"}, "Unverified");
  add("Felmont", "Streetwear", "1.3.2", "Active", {"macOS", "iOS"}, "Unverified");
  add("Nubo", "Web Browser", "1.5.0", "Active", {"macOS", "iOS"}, "Unverified");
  add("Corvel", "Banking", "0.4.6", "Development", {"macOS", "iOS"}, "Unverified");
  add("Glintmere", "Video", "1.2.0", "Development", {"macOS", "iOS"}, "Unverified");
  add("KavrinOS", "Operating System", "11", "Development", {"KavOS"}, "N/A");
  add("Sprindle", "Control", "1.0.0", "Development", {"macOS", "iOS"}, "N/A");
  add("Wuvo", "Messaging", "1.0.0", "Development", {"macOS", "iOS", "Windows"}, "Unverified");
  add("Pimbo", "App Store", "2.0.0", "Development", {"macOS", "iOS"}, "Unverified");
  add("Quorral", "Mail", "1.3.0", "Development", {"macOS", "iOS"}, "Unverified");
  add("Belvane", "Planning", "1.0.0", "Development", {"macOS"}, "Unverified");
  add("Ambrix", "Music", "0.1.0", "Development", {"macOS", "iOS"}, "Unverified");
  add("Larrow", "Groceries", "0.1.0", "Development", {"macOS", "iOS"}, "N/A");
  add("Omberly", "Identity Wallet", "0.1.0", "Development", {"macOS", "iOS"}, "N/A");
  // A search for "Music" keeps this product, at index 16, as well as Ambrix at 13, because a
  // category matches when it merely contains the search text.
  add("Drumlo", "Music Production", "0.1.0", "Development", {"macOS"}, "Unverified");
  add("Calvoro", "Social Scheduling", "0.1.0", "Development", {"macOS"}, "Unverified");
  add("Brimble", "Connectivity", "0.1.0", "Development", {"macOS", "iOS", "KavOS"}, "N/A");
  add("Sagewick", "AI Tool", "3.0.0", "Development", {"macOS", "iOS"}, "N/A");
  return apps;
}

// The caller supplies the time, so the event carries exactly the moment it is given.
std::vector<SecurityEvent> seedSecurityEvents(SecurityEvent::Time now) {
  std::vector<SecurityEvent> events;
  events.emplace_back(now, "Velmora", SecurityEvent::Severity::info,
                      "Local monitoring is ready. No verified external incident feed is connected.",
                      "Local");
  return events;
}

}  // namespace velmora

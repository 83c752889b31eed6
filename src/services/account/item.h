/*
 * Holds one owned item as plain values, with no checks on what is set; ToItems fills it from a
 * backend reply.
 */
#pragma once

#include <string>

#include "services/account/date_time.h"

namespace Kestrune::ToolBox::Accounts {

// One owned catalogue item. Dates the backend leaves out read as kMaxDate (for the expiry: never).
class Item {
 public:
  // The text getters return references into the item, so a caller that needs the text past the
  // item's life or a later set must copy it.
  const std::string& InstanceId() const { return _instanceId; }
  void SetInstanceId(std::string value) { _instanceId = std::move(value); }
  const std::string& Id() const { return _id; }
  void SetId(std::string value) { _id = std::move(value); }
  const std::string& Name() const { return _name; }
  void SetName(std::string value) { _name = std::move(value); }
  DateTime PurchaseDate() const { return _purchaseDate; }
  void SetPurchaseDate(DateTime value) { _purchaseDate = value; }
  DateTime ExpiryDate() const { return _expiryDate; }
  void SetExpiryDate(DateTime value) { _expiryDate = value; }

 private:
  std::string _instanceId;
  std::string _id;
  std::string _name;
  DateTime _purchaseDate = kMaxDate;
  DateTime _expiryDate = kMaxDate;
};

}  // namespace Kestrune::ToolBox::Accounts

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// The static values of a class that a decoded document may be copied into
// (Utils::attachStaticDataToClass): each value is reached by its name
// through a setter that converts the decoded value to the value's type.
class StaticDataTarget {
 public:
  using Setter = std::function<void(const QVariant&)>;

  StaticDataTarget& add(const QString& name, Setter setter) {
    setters_.insert(name, std::move(setter));
    return *this;
  }
  bool contains(const QString& name) const { return setters_.contains(name); }
  void set(const QString& name, const QVariant& value) const { setters_.value(name)(value); }
  QStringList names() const { return setters_.keys(); }

 private:
  QHash<QString, Setter> setters_;
};

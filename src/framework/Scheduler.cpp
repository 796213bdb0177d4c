/*
 * Hands out the installed scheduler, else a QtScheduler built on first use.
 */
#include "framework/Scheduler.h"

#include "framework/QtScheduler.h"

namespace {
Scheduler* g_installed = nullptr;
}

Scheduler::Scheduler(QObject* parent) : QObject(parent) {}

Scheduler::~Scheduler() {
  // Leaves no dangling pointer; instance() then falls back to the real one.
  if (g_installed == this) g_installed = nullptr;
}

Scheduler& Scheduler::instance() {
  if (g_installed) return *g_installed;
  static QtScheduler real;
  return real;
}

void Scheduler::setInstance(Scheduler* scheduler) { g_installed = scheduler; }

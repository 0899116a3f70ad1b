/*
 * Gives PurchaseReferenceComponent its component builder, entirely through the ComponentBuilderOf
 * template.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/purchases/PurchaseReferenceComponent.h"

namespace core {

class PurchaseReferenceComponentBuilder final : public ComponentBuilderOf<PurchaseReferenceComponent> {};

}  // namespace core

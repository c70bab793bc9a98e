/// @file View<T>: the base of every screen, a scene singleton that fades its group.
#pragma once

#include "core/screens/ViewBase.h"
#include "core/singletons/SingletonMB.h"

/// A screen of type T: one lives in the game scene, found through T::Instance(). Show and Hide
/// are virtual (in that slot order, from ViewBase); screens override them.
template <class T>
class View : public SingletonMB<T, ViewBase> {};

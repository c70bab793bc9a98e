/// @file Component: the base of everything attached to a scene object, and its lifecycle hooks.
///
/// Adding a component (one header/source pair per type):
///
///   // Spinner.h
///   class Spinner : public platform::Component {
///    public:
///     void Update() override;  // only the frame hooks a type overrides cost time
///     void DescribeFields(platform::FieldList& fields) override;
///
///     float m_Speed = 90.0f;  // degrees per second
///     std::vector<glm::vec3> m_Stops;
///     platform::Ref<platform::Transform> m_Pivot;  // remapped when the tree is cloned
///
///    private:
///     float m_Angle = 0.0f;  // runtime state: not described, so not copied or saved
///   };
///
///   // Spinner.cpp
///   #include "platform/scene/ComponentRegistry.h"
///   #include "platform/scene/FieldList.h"
///
///   REGISTER_COMPONENT(Spinner);  // template files create it by this name
///
///   // One line per field: cloning, JSON load and save, and the inspector all read this list.
///   void Spinner::DescribeFields(platform::FieldList& fields) {
///     fields.Add("m_Speed", m_Speed);
///     fields.Add("m_Stops", m_Stops);
///     fields.Add("m_Pivot", m_Pivot);
///   }
///
///   // Anywhere: Spinner* spinner = object->AddComponent<Spinner>();
///
/// A type registered only through REGISTER_COMPONENT in a static library is linked in only when
/// something else in its source file is used; a type created only by name must be registered
/// from code that runs (ComponentRegistry::Register<Spinner>("Spinner")).
#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace platform {

class SceneObject;
class Transform;
class FieldList;
class Collision2D;
class Collider2D;
class Joint2D;
class Component;

/// Makes a fresh, default-constructed component of one type (used to clone and to load by name).
using ComponentFactory = std::unique_ptr<Component> (*)();

/// Frame hooks a component type overrides; components without one stay out of that pass.
enum ComponentHook : std::uint8_t {
  HOOK_UPDATE = 1,
  HOOK_FIXED_UPDATE = 2,
  HOOK_LATE_UPDATE = 4,
};

/// Base of everything attached to a SceneObject. Components are made with
/// SceneObject::AddComponent<T>() (or by cloning or loading a template), never with new.
/// Hooks may create, enable, disable and destroy anything, including their own object.
class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // --- Lifecycle hooks, in the order they are called -----------------------------------------
  /// Once, when the object is first active in a scene: inside AddComponent, Instantiate or
  /// SetActive(true), before any OnEnable of the same batch. Called for disabled components too.
  virtual void Awake() {}
  /// Each time the component becomes enabled on an active object (right after Awake the first
  /// time, once every Awake of the batch has run).
  virtual void OnEnable() {}
  /// Once, before the first Update or FixedUpdate, after every Awake of that frame; only while
  /// enabled (a component disabled before its first frame starts when it is next enabled).
  virtual void Start() {}
  /// Every frame while enabled on an active object.
  virtual void Update() {}
  /// Every fixed physics step (0.02 s) while enabled, before the physics step.
  virtual void FixedUpdate() {}
  /// Every frame after every Update, routine and tween.
  virtual void LateUpdate() {}
  /// When it stops being enabled: disabled, its object deactivated, or destroyed. Its routines
  /// have already been stopped.
  virtual void OnDisable() {}
  /// Once, at Destroy (after OnDisable), if Awake ran. Refs to it already read empty.
  virtual void OnDestroy() {}
  /// After fields were set from JSON (template files, the debug inspector); not after cloning.
  virtual void OnValidate() {}

  // --- Physics callbacks: delivered after the physics step, never from inside it ----------------
  virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
  virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
  virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
  virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
  virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
  virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
  virtual void OnJointBreak2D(Joint2D& joint) { (void)joint; }

  /// Names the fields that are cloned, saved and shown in the inspector (see the file comment).
  virtual void DescribeFields(FieldList& fields) { (void)fields; }

  // --- Accessors ------------------------------------------------------------------------------
  SceneObject& gameObject() const { return *m_Object; }
  Transform& transform() const;
  /// The component's own flag; the effective state is isActiveAndEnabled().
  bool enabled() const { return m_Enabled; }
  /// Calls OnEnable / OnDisable when the effective state changes.
  void SetEnabled(bool enabled);
  /// Enabled, awake and on an object active in a scene: Update runs.
  bool isActiveAndEnabled() const { return m_ActiveAndEnabled; }
  /// Unique, non-zero, never reused; distinct from every object's id. Routines are owned by it.
  std::uint64_t Id() const { return m_Id; }
  HandleId Handle() const { return m_Handle; }
  /// True from the moment Destroy is called (memory lives on until the end of the frame).
  bool IsDestroyed() const { return m_Destroyed; }

  // --- Routines: owned by this component, stopped when it is disabled or destroyed ------------
  /// Runs `routine` up to its first wait before returning. Refused (logged, empty handle) unless
  /// the component is enabled on an active scene object and not destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Forwarded to the object (defined in SceneObject.h).
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

 private:
  friend class SceneObject;
  friend class SceneRuntime;
  friend class Transform;
  friend class Cloner;
  friend class ComponentIndex;
  template <class T>
  friend void PrepareComponent(T& component);

  static constexpr std::uint32_t c_NoSlot = 0xFFFFFFFFu;

  SceneObject* m_Object = nullptr;
  std::uint64_t m_Id;
  HandleId m_Handle;
  ComponentFactory m_Factory = nullptr;
  std::uint32_t m_HookSlot[3] = {c_NoSlot, c_NoSlot, c_NoSlot};
  std::uint32_t m_IndexSlot = c_NoSlot;
  std::uint8_t m_Hooks = HOOK_UPDATE | HOOK_FIXED_UPDATE | HOOK_LATE_UPDATE;
  bool m_Enabled = true;
  bool m_Awoken = false;
  bool m_Started = false;
  bool m_StartQueued = false;
  bool m_ActiveAndEnabled = false;
  bool m_Destroyed = false;
  bool m_IsTransform = false;
  bool m_StartedRoutines = false;  // only then is there anything to stop
};

namespace detail {
// A hook counts as overridden unless the name found in T is exactly Component's own.
template <class T>
constexpr bool c_KeepsBaseUpdate = requires {
  requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
};
template <class T>
constexpr bool c_KeepsBaseFixedUpdate = requires {
  requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
};
template <class T>
constexpr bool c_KeepsBaseLateUpdate = requires {
  requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
};

template <class T>
constexpr std::uint8_t HookMaskOf() {
  std::uint8_t mask = 0;
  if (!c_KeepsBaseUpdate<T>) mask |= HOOK_UPDATE;
  if (!c_KeepsBaseFixedUpdate<T>) mask |= HOOK_FIXED_UPDATE;
  if (!c_KeepsBaseLateUpdate<T>) mask |= HOOK_LATE_UPDATE;
  return mask;
}

template <class T>
std::unique_ptr<Component> MakeComponent();
}  // namespace detail

/// Records, for a component made from type T, which frame hooks it has and how to clone it.
template <class T>
void PrepareComponent(T& component) {
  Component& base = component;
  base.m_Hooks = detail::HookMaskOf<T>();
  if constexpr (std::default_initializable<T>) base.m_Factory = &detail::MakeComponent<T>;
}

template <class T>
std::unique_ptr<Component> detail::MakeComponent() {
  auto component = std::make_unique<T>();
  PrepareComponent(*component);
  return component;
}

}  // namespace platform

// Component's forwarding templates need the complete SceneObject.
#include "platform/scene/SceneObject.h"

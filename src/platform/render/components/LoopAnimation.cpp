/// @file The looping clip's motion.
#include "platform/render/components/LoopAnimation.h"

#include "platform/log/Log.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

// Moves, turns, scales and fades an object in a repeating sine swing, with an optional steady
// drift along x. Awake records the rest pose, Play starts the clock, Update advances it, and Apply
// computes the pose from the rest values and the time. As each pose starts from rest and not from
// the last frame, errors don't build up and Stop can restore the object exactly. Awake must
// therefore run before the other calls that pose the object.
REGISTER_COMPONENT(LoopAnimation);

namespace {

constexpr float c_MinPeriod = 0.05f;
constexpr float c_MaxPeriod = 1000.0f;

}  // namespace

void LoopAnimation::DescribeFields(FieldList& fields) {
  fields.Add("m_Period", m_Period);
  fields.Add("m_Phase", m_Phase);
  fields.Add("m_Offset", m_Offset);
  fields.Add("m_Angle", m_Angle);
  fields.Add("m_Scale", m_Scale);
  fields.Add("m_Fade", m_Fade);
  fields.Add("m_Drift", m_Drift);
  fields.Add("m_DriftRange", m_DriftRange);
  fields.Add("m_PlayOnAwake", m_PlayOnAwake);
}

void LoopAnimation::Awake() {
  // The negated test also catches NaN, which fails both comparisons. The clamp would let NaN
  // through, so it gets 4 seconds instead. The period is a divisor in Apply and must not be zero.
  if (!(m_Period >= c_MinPeriod && m_Period <= c_MaxPeriod)) {
    const float held = std::isnan(m_Period) ? 4.0f : std::clamp(m_Period, c_MinPeriod, c_MaxPeriod);
    Log::Warning("{} [LoopAnimation]: m_Period {} is outside {}..{} s; using {}", gameObject().GetName(), m_Period,
                 c_MinPeriod, c_MaxPeriod, held);
    m_Period = held;
  }
  const Transform& t = transform();
  m_RestPosition = t.localPosition();
  m_RestEuler = t.localEulerAngles();
  m_RestScale = t.localScale();
  m_Picture = GetComponent<SpriteRenderer>();
  m_RestAlpha = m_Picture ? m_Picture->m_Color.a : 1.0f;
  if (m_PlayOnAwake) Play();
}

bool LoopAnimation::HasClip() const {
  return m_Offset != glm::vec2(0.0f) || m_Angle != 0.0f || m_Scale != glm::vec2(0.0f) || m_Fade != 0.0f ||
         m_Drift != 0.0f;
}

void LoopAnimation::Play() {
  // Playing again while running doesn't restart the swing; call Stop first for that.
  if (m_Playing) return;
  m_Playing = true;
  m_Time = 0.0f;
  // Poses at once, so a clip with a phase doesn't show its rest pose until the next Update.
  Apply();
}

void LoopAnimation::Stop() {
  m_Playing = false;
  m_Time = 0.0f;
  Transform& t = transform();
  t.SetLocalPosition(m_RestPosition);
  t.SetLocalEulerAngles(m_RestEuler);
  t.SetLocalScale(m_RestScale);
  if (SpriteRenderer* picture = m_Picture.Get()) picture->m_Color.a = m_RestAlpha;
}

void LoopAnimation::Update() {
  if (!m_Playing) return;
  m_Time += Time::deltaTime;
  Apply();
}

void LoopAnimation::Apply() {
  // Only the fraction of a turn reaches the sine, which keeps its argument small. Phase 0.25 with
  // 6 s of a 4 s period is 1.75 turns, so 0.75 and a swing of -1.
  const float turns = m_Phase + m_Time / m_Period;
  const float swing = std::sin(2.0f * std::numbers::pi_v<float> * (turns - std::floor(turns)));
  float drift = m_Drift * m_Time;
  if (m_DriftRange > 0.0f) {
    // From its start it runs to +range, reappears at -range, and so on.
    const float span = 2.0f * m_DriftRange;
    // With range 3, a drift of 4 becomes 7, wraps to 1 and ends at -2. fmod keeps the sign of its
    // input, so a drift of -4 gives -1, is raised to 5 and ends at 2.
    drift = std::fmod(drift + m_DriftRange, span);
    if (drift < 0.0f) drift += span;
    drift -= m_DriftRange;
  }
  Transform& t = transform();
  // Channels left at zero are not written, so other code may drive them while the clip plays.
  if (m_Offset != glm::vec2(0.0f) || m_Drift != 0.0f)
    t.SetLocalPosition(m_RestPosition + glm::vec3(m_Offset * swing + glm::vec2(drift, 0.0f), 0.0f));
  if (m_Angle != 0.0f) t.SetLocalEulerAngles(m_RestEuler + glm::vec3(0.0f, 0.0f, m_Angle * swing));
  if (m_Scale != glm::vec2(0.0f)) t.SetLocalScale(m_RestScale * glm::vec3(glm::vec2(1.0f) + m_Scale * swing, 1.0f));
  if (m_Fade != 0.0f) {
    // A swing of 1 shows the full rest alpha and -1 the deepest fade: with m_Fade 0.4 the factor
    // runs from 1 down to 0.6, and is 0.8 at mid swing.
    if (SpriteRenderer* picture = m_Picture.Get())
      picture->m_Color.a = m_RestAlpha * (1.0f - std::clamp(m_Fade, 0.0f, 1.0f) * (0.5f - 0.5f * swing));
  }
}

}  // namespace platform

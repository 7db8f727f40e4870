/*
 * Simulates the life of a rewarded video: a load posts a delayed event whose handler turns loading
 * into ready, and a raised answer clears ready and posts an event of its own.
 */
#include "platform/adverts.h"

namespace platform {

void Adverts::add_test_device(std::string id) {
    test_devices_.push_back(std::move(id));
}

void Adverts::init(std::string video_unit, std::string app_id) {
    video_unit_ = std::move(video_unit);
    app_id_ = std::move(app_id);
    initialised_ = true;
    log_.write("adverts: initialised");
}

void Adverts::load_video(std::string_view) {
    ++loads_asked_;
    if (!initialised_) {
        log_.write("adverts: load asked before init");
        return;
    }
    if (loading_ || ready_) return;
    loading_ = true;
    AsyncEvent ev;
    ev.type = AsyncEvent::Type::advert_loaded;
    ev.id = next_id_++;
    // The flags flip when the queue runs this handler, so loading() stays true for the whole wait.
    queue_.post(std::move(ev), load_frames_, [this](AsyncEvent&) {
        loading_ = false;
        ready_ = true;
        log_.write("adverts: video ready");
    });
}

void Adverts::answer(AsyncEvent::Type type) {
    AsyncEvent ev;
    ev.type = type;
    ev.id = next_id_++;
    // Used up before the answer is delivered, so whoever handles it can already ask for the next
    // load.
    ready_ = false;
    queue_.post(std::move(ev), 1);
}

void Adverts::raise_watched() {
    answer(AsyncEvent::Type::advert_watched);
}
void Adverts::raise_closed() {
    answer(AsyncEvent::Type::advert_closed);
}

}  // namespace platform

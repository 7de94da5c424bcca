/*
 * Starts the image load and the timer together on reaching the stage. On a later frame the image
 * is measured, scaled, centred and added; when the timer ends, the listener is called and the
 * splash leaves its parent.
 */
#include "shell/splash.h"

#include <utility>

namespace fern::shell {

using timeline::Event;
using timeline::kStageHeight;
using timeline::kStageWidth;

Splash::Splash(platform::Images& images, std::string imageURL, std::function<void()> listener, int duration,
               std::string_view scaleMode)
    : Container("Splash"),
      images_(images),
      listener_(std::move(listener)),
      duration_(duration),
      imageURL_(std::move(imageURL)),
      scaleMode_(scaleMode) {
    // The timer needs the stage, which the constructor does not have yet.
    on(Event::AddedToStage, {this, &Splash::init});
}

void Splash::init() {
    off(Event::AddedToStage, {this, &Splash::init});
    imageLoader_ = std::make_shared<timeline::PictureObject>(images_.load(imageURL_));
    // A load completes later than it begins: here, on the next frame.
    if (imageLoader_->picture() != nullptr) on(Event::EachFrame, {this, &Splash::addSplashImage});
    timer_.emplace(stage(), duration_, [this] { removeSplashScreen(); }).start();
}

void Splash::addSplashImage() {
    off(Event::EachFrame, {this, &Splash::addSplashImage});
    // Read before any scaling, since the scale factors divide by the natural size.
    currentWidth_ = imageLoader_->width();
    currentHeight_ = imageLoader_->height();
    if (scaleMode_ == SCALE_MODE_NONE) {
        none();
    } else if (scaleMode_ == SCALE_MODE_ZOOM) {
        zoom();
    } else if (scaleMode_ == SCALE_MODE_LETTERBOX) {
        letterbox();
    } else if (scaleMode_ == SCALE_MODE_STRETCH) {
        stretch();
    }
    addChild(imageLoader_);
}

void Splash::none() {
    imagePlacement();
}

void Splash::zoom() {
    imageLoader_->setScale(kStageHeight / currentHeight_);
    imagePlacement();
}

void Splash::letterbox() {
    // One factor serves both axes: an image 1024 wide on the 2048 stage is doubled in height too,
    // which may overrun the stage or fall short of it.
    imageLoader_->setScale(kStageWidth / currentWidth_);
    imagePlacement();
}

void Splash::stretch() {
    imageLoader_->setScale({kStageWidth / currentWidth_, kStageHeight / currentHeight_});
    imagePlacement();
}

void Splash::imagePlacement() {
    // Runs after scaling. An image wider than the stage gets a negative x and overhangs both sides
    // equally.
    imageLoader_->setPosition({(kStageWidth - imageLoader_->width()) / 2, (kStageHeight - imageLoader_->height()) / 2});
}

void Splash::removeSplashScreen() {
    timer_.reset();
    listener_();
    imageLoader_->setPicture(nullptr);
    if (parent() != nullptr) parent()->removeChild(*this);
}

}  // namespace fern::shell

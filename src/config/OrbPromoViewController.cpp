/*
 * Shows one campaign full screen with an install and a close button, and fetches campaign pictures
 * for the promo controller. A campaign enters the pending list through setupCampaign;
 * requestImageForCampaign then reads its picture from the cache or opens a connection, and both
 * ways end in setImage, which fills in the picture and removes the entry. When the list runs
 * empty, kAllImagesReceived is posted. Connections report back to this object, which owns them
 * until finishConnection lets them go.
 */
#include "config/OrbPromoViewController.hpp"

#include <cstdio>

#include "platform/ads/Campaign.hpp"
#include "platform/net/UrlCache.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

namespace ui = platform::ui;

platform::RunLoop& OrbPromoServices::runLoop() const { return loop ? *loop : platform::RunLoop::main(); }
platform::NotificationCenter& OrbPromoServices::center() const {
  return notifications ? *notifications : platform::NotificationCenter::defaultCenter();
}

// The cache is built from services_, not from the parameter, which has been moved from by then;
// services_ must therefore stay declared before cache_.
OrbPromoViewController::OrbPromoViewController(OrbPromoServices services)
    : services_(std::move(services)), cache_(services_.documents, services_.clock) {
  // Pictures are never kept in a URL cache (the cache folder keeps them); a session of our own
  // with a cache of no capacity leaves the application's shared cache alone.
  if (!services_.session) {
    ownSession_ = std::make_unique<platform::HttpSession>(std::make_shared<platform::UrlCache>(0, 0, std::filesystem::path()));
    services_.session = ownSession_.get();
  }
}

// The connections refer to this object and its session, so they are destroyed first, while both
// still exist.
OrbPromoViewController::~OrbPromoViewController() { connections_.clear(); }

void OrbPromoViewController::loadView() {
  ViewController::loadView();
  const ui::Size size = services_.screenSize ? services_.screenSize() : ui::Size{480, 320};
  view().setFrame(ui::Rect{0, 0, size.width, size.height});
  view().setBackgroundColor(ui::Color::rgba(0, 0, 0, 0.95f));
  // The buttons are laid out from the view's bounds, so the frame has to be set before them.
  setUpInstallButton();
  setUpCloseButton();
}

void OrbPromoViewController::setUpInstallButton() {
  const ui::Size size = view().bounds().size;
  // The button takes 80% of each side, centred: on 480 by 320 it is 384 by 256 at (48, 32).
  const double w = size.width * 0.8, h = size.height * 0.8;
  installButton_ = ui::View::make<ui::Button>(ui::Rect{(size.width - w) / 2, (size.height - h) / 2, w, h});
  installButton_->setOutletName("btnInstall");
  if (campaign_) installButton_->setImage(campaign_->campImage);
  installButton_->addTarget([this](ui::Control&) { openAppStore(); }, ui::ControlEventTouchUpInside, "openAppStore:");
  view().addSubview(installButton_);
}

void OrbPromoViewController::setUpCloseButton() {
  const ui::Size size = view().bounds().size;
  const double side = services_.isPad && services_.isPad() ? 60 : 30;
  // The button's centre lies 5% in from the right and top edges. On 480 by 320 with a side of 30,
  // the centre is (456, 16) and the corner (441, 1).
  closeButton_ = ui::View::make<ui::Button>(
      ui::Rect{size.width * 0.95 - side / 2, size.height * 0.05 - side / 2, side, side});
  closeButton_->setOutletName("btnClose");
  auto face = ui::Image::named("Button_x");
  closeButton_->setBackgroundImage(face ? face : ui::Image::named("ui_button_close"));
  closeButton_->addTarget([this](ui::Control&) { closeButtonAction(); }, ui::ControlEventTouchUpInside,
                          "closeButtonAction");
  view().addSubview(closeButton_);
}

void OrbPromoViewController::setupCampaign(std::shared_ptr<Campaign> campaign) {
  // campaign_ is the one the buttons and notifications use, and each call replaces it; pending_
  // gathers all those still waiting for a picture.
  campaign_ = campaign;
  pending_.push_back(std::move(campaign));
}

void OrbPromoViewController::setupButtonsAndLocation(const std::string& location) {
  location_ = location;
  loadViewIfNeeded();
  // The view is built only once, so a button made for an earlier campaign needs the current
  // picture here.
  if (installButton_ && campaign_) installButton_->setImage(campaign_->campImage);
}

void OrbPromoViewController::postWithCampaign(const char* name) {
  platform::Notification::UserInfo info{{"location", location_}};
  if (campaign_) info["campaign"] = campaign_;
  services_.center().post(name, this, std::move(info));
}

void OrbPromoViewController::closeButtonAction() {
  // Posted before the pop-up closes, so listeners are told while the view is still in place.
  postWithCampaign(kOrbPromoClosed);
  closePopUp();
}

void OrbPromoViewController::closePopUp() {
  // Showing a campaign also added it to the pending list; an entry left there would hold back
  // kAllImagesReceived.
  if (!pending_.empty()) pending_.erase(pending_.begin());
  if (isViewLoaded()) view().removeFromSuperview();
}

void OrbPromoViewController::openAppStore() {
  postWithCampaign(kOrbPromoIntClicked);
  if (!services_.openStore || !campaign_) return;
  // The store may report back after this controller is gone, so the callback checks the weak
  // pointer before it touches the object. This needs the controller to be owned by a shared
  // pointer, as start() does.
  std::weak_ptr<ViewController> weak = weak_from_this();
  services_.openStore(campaign_->appId.value_or(""), [this, weak] {
    if (weak.lock()) closePopUp();
  });
}

void OrbPromoViewController::requestImageForCampaign(const std::shared_ptr<Campaign>& campaign) {
  // Without an id the picture could not be matched to its campaign in setImage.
  if (!campaign || !campaign->campaignId) return;
  const std::string& url = campaign->imageName;
  if (cache_.needsDownload(url)) {
    auto connection = std::make_unique<URLCacheConnection>(url, this, *services_.session, services_.runLoop());
    URLCacheConnection* key = connection.get();
    // The connection's own address is the key, because the callbacks identify themselves only by
    // reference. The id is copied, so the entry does not depend on the campaign staying alive.
    connections_[key] = {std::move(connection), *campaign->campaignId};
    return;
  }
  auto image = ui::Image::load(cache_.fileFor(url));
  // An unreadable file gives a null picture, which still takes the campaign off the pending list.
  setImage(image ? *image : nullptr, *campaign->campaignId);
}

void OrbPromoViewController::setImage(const std::shared_ptr<ui::Image>& image, const std::string& campaignId) {
  // Going backwards keeps the indexes still to visit valid after an erase. With A, B, A pending, a
  // picture for A fills and removes both A entries and leaves B, so nothing is posted yet.
  for (auto i = pending_.size(); i-- > 0;) {
    if (pending_[i]->campaignId != campaignId) continue;
    pending_[i]->campImage = image;
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (pending_.empty()) services_.center().post(kAllImagesReceived, this);
}

void OrbPromoViewController::connectionDidFinish(URLCacheConnection& connection, const std::string& url) {
  const auto found = connections_.find(&connection);
  if (found == connections_.end()) return;
  // Copied because finishConnection erases the entry it comes from.
  const std::string campaignId = found->second.second;
  const std::string& data = connection.receivedData();
  // The file may hold the older picture if the cache kept it, so the picture is loaded from the
  // file and not from the received data.
  const auto file = cache_.store(url, platform::Bytes(data.begin(), data.end()), connection.lastModified());
  auto image = ui::Image::load(file);
  // The connection goes before anyone is told, so a listener may ask for pictures again.
  finishConnection(connection);
  if (!image) std::fprintf(stderr, "erro ao procurar imagem %s\n", image.error().describe().c_str());
  setImage(image ? *image : nullptr, campaignId);
}

void OrbPromoViewController::connectionDidFail(URLCacheConnection& connection) { finishConnection(connection); }

void OrbPromoViewController::finishConnection(URLCacheConnection& connection) {
  // Called from the connection's own callback: it is destroyed once that has returned.
  auto found = connections_.find(&connection);
  // A connection already let go is not in the map, so a second call does nothing.
  if (found == connections_.end()) return;
  // Ownership moves to a shared pointer because a lambda holding a unique one could not be copied
  // into the queue.
  std::shared_ptr<URLCacheConnection> keep(found->second.first.release());
  connections_.erase(found);
  services_.runLoop().queue().async([keep] {});
}

bool OrbPromoViewController::clearCache() {
  // Only the files go; pictures already set on campaigns stay usable.
  const bool ok = cache_.clearCache();
  if (!ok) std::fprintf(stderr, "erro ao limpar cache %s\n", cache_.folder().string().c_str());
  return ok;
}

}  // namespace velkor

#pragma once

// Resource keys of the application client's further endpoints.
class AirServiceResourceUtils {
 public:
  static constexpr const char* REGISTER_DEVICE = "API_REGISTER_DEVICE";
  static constexpr const char* LOG_OUT = "API_LOG_OUT";
  static constexpr const char* USER_MOVIE_LIST = "API_USER_MOVIE_LIST";
  static constexpr const char* USER_TV_LIST = "API_USER_TV_SHOW_LIST";
  static constexpr const char* USER_EPISODE_LIST = "API_TV_EPISODE_LIST";
  static constexpr const char* PRODUCT_DETAILS = "API_PRODUCT_DETAILS";
  static constexpr const char* PROMOTION_CLEAR_VOUCHER = "API_PROMOTION_CLEAR_VOUCHER";
  static constexpr const char* PROMOTION_APPLY_VOUCHER = "API_PROMOTION_APPLY_VOUCHER";
  static constexpr const char* PAYMENT_CLEAR_CART = "API_PAYMENT_CLEAR_CART";
  static constexpr const char* PAYMENT_ADD_TO_CART = "API_PAYMENT_ADD_TO_CART";
  static constexpr const char* PAYMENT_GET_CART = "API_PAYMENT_CART_DUMP";
  static constexpr const char* PAYMENT_PRE_CHECKOUT = "API_PAYMENT_PRE_CHECKOUT";
  static constexpr const char* PAYMENT_FINALIZE_CHECKOUT = "API_PAYMENT_FINALIZE_CHECKOUT";
  static constexpr const char* BILLING_ADDRESS_CREATE_DEFAULT_TBA_DATA = "API_CREATE_DEFAULT_TBA_BILLING_ADDRESS";
};

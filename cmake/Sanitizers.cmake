# Address and undefined-behaviour sanitizers (GRV_SANITIZE)

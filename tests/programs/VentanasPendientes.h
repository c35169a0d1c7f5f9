#pragma once

// The windows the menus open that are not built yet, sorted, one a line. A branch that builds
// and registers one of them takes its line out (the test of the menu's windows says so).
inline constexpr const char *kVentanasPendientes[] = {
    "FRMCashFlow",
    "FRMClasificacionABC",
    "FRMListCostos",
    "FRMListTarjetas",
    "FRMListValores",
    "FRMListadoHistorialSerie",
    "FRMListadoNumerosSerie",
    "FRMListadosNovedadesClientes",
    "FRMListadosVales",
};

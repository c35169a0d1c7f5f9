#pragma once

#include "ImportesProveedor.h"

#include <QString>

#include <array>

// How the supplier voucher's entry panel is captioned and which of its parts it shows, by the
// company's country letter and installation code: one table for each, which the movements
// window applies as it opens.
namespace CtaCteProveedores {

// The captions of the rate grids' columns 2 to 5.
inline constexpr int kColumnasRotuladas = 4;

struct AjustesPanel
{
    // Each amount's caption; an empty one hides the amount (and its field) in both tabs.
    std::array<QString, kImportes> rotulos;
    std::array<QString, kColumnasRotuladas> columnasTasas; // empty: column hidden
    bool retencionesVisible = true;                        // tab 3
    bool otrasRetencionesVisible = true;                   // the three frames beside " Ganancias "
    QString marcoGanancias = QStringLiteral(" Ganancias ");
    bool autorizacionVisible = false; // frame "C.A.I./C.A.E."
    QString marcoAutorizacion = QStringLiteral("C.A.I./C.A.E.");
    QString rotuloNumeroCAI;    // shown when not empty ("Autorización")
    QString rotuloControlCAI;   // shown when not empty ("Control")
    bool fiscalVisible = false; // the fiscal kind and the sheets with their caption
    int largoCAI = 0;           // 0: as the box has it
    QString caracteresCAI;      // empty: any
    QString mascaraSucursal;    // of the real number's, delivery note's and order's branches
    bool letraVisible = true;
    bool operacionVisible = true;
    // R.G. 2682: the construction frame's caption, its percentage hidden, two bases.
    QString marcoConstructoras = QStringLiteral(" Constructoras (R.G. 4052) ");
    bool porcentajeConstructorasVisible = true;
    QString rotuloBaseConstructoras; // TXTOtrasRet(1), when the frame has two bases
    QString rotuloSegundaBase;       // TXTOtrasRet(3); empty: hidden
    // The installation's own box beside the references (TXTObra) and its companion.
    QString rotuloObra;
    bool obraVisible = false;
    int largoObra = 0;
    QString rotuloDestinatario;
    bool destinatarioVisible = false;
    bool destinatarioSoloLectura = false; // ZALK: the order note's balance, in red
    bool fechaDevengamientoVisible = false;
    int largoReferencia = 0;
};

// The panel for the country letter and the installation code of the general data (RG2682 the
// general-data option "Aplicar RG 2682/09").
AjustesPanel AjustesDelPanel(const QString &pais, const QString &instalacion, bool rg2682);

} // namespace CtaCteProveedores

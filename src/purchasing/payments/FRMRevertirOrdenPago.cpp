/*
 * Builds a dialog of disabled fields from one table of descriptions: its rows create the controls,
 * and the same index picks each value from the shared text parameters. Those must be filled before
 * construction, because the constructor is what reads them. The answer leaves twice, as the shared
 * text and as the dialog's result.
 */
#include "FRMRevertirOrdenPago.h"

#include "Botonera.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <array>
#include <vector>

namespace {

struct DatoReversion
{
    const char *nombre, *etiqueta;
    int largo;
};
// The order's values, in the order they are handed over.
constexpr std::array<DatoReversion, 7> kDatosReversion = {{
    {"TXTProveedor", "Proveedor", 15},
    {"TXTCabeza", "Cabeza", 12},
    {"TXTCodCabeza", "Cod.Cab.", 2},
    {"TXTAplicado", "Aplicado", 12},
    {"TXTCodAplicado", "Cod. Apl.", 2},
    {"TXTRazonSocial", "Razón Social", 40},
    {"TXTNroReal", "Número Real", 12},
}};

} // namespace

FRMRevertirOrdenPago::FRMRevertirOrdenPago(QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FRMRevertirOrdenPago"));
    setWindowTitle(QStringLiteral("Revertir Orden de Pago"));
    auto *panel = new QWidget;
    std::vector<Campos::Campo> campos;
    // Labels go through UTF-8 because of accents such as the one in "Razón Social"; the control
    // names are plain ASCII.
    for (const DatoReversion &d : kDatosReversion)
        campos.push_back({.nombre = QString::fromLatin1(d.nombre),
                          .etiqueta = QString::fromUtf8(d.etiqueta),
                          .largo = d.largo});
    m_campos = std::make_unique<Campos::Tabla>(panel, std::move(campos));
    const auto &p = RutinasGenerales::ParametrosTexto;
    // Parameter i belongs to row i, so "TXTRazonSocial" takes parameter 5; reordering the table
    // alone would put values under the wrong labels.
    for (std::size_t i = 0; i < kDatosReversion.size(); ++i) {
        const QString nombre = QString::fromLatin1(kDatosReversion[i].nombre);
        m_campos->setValor(nombre, p[i].trimmed());
        m_campos->Control(nombre)->setEnabled(false);
    }
    auto *datos = new QVBoxLayout(panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addLayout(m_campos->Disposicion());
    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"));
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(panel);
    todo->addLayout(Botonera(aceptar, cancelar));
    RutinasGenerales::InicializoFormulario(this);
    // The text is set before accept(), so a caller coming back from exec() already finds it.
    connect(aceptar, &QPushButton::clicked, this, [this] {
        RespuestaConsulta = QStringLiteral("Aceptar");
        accept();
    });
    connect(cancelar, &QPushButton::clicked, this, [this] {
        RespuestaConsulta = QStringLiteral("Cancelar");
        reject();
    });
}

// Defined here because unique_ptr needs the complete Campos::Tabla to destroy it.
FRMRevertirOrdenPago::~FRMRevertirOrdenPago() = default;

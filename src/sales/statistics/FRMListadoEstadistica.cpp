/*
 * Collects the choices for a statistics listing and runs its printing. The constructor builds the
 * fields and fills the combo of definitions, whose callback sizes the key boxes from m_definicion.
 * Acepto then takes the request from the fields, normalises its key bounds and passes it with that
 * same m_definicion to the printing routine.
 */
#include "FRMListadoEstadistica.h"

#include "ComboMultiColumna.h"
#include "EditTexto.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "VentanaEstadisticas.h"

#include <QPushButton>
#include <QSpinBox>

// Takes the side out of ParametroFormulario and leaves that global empty, so the caller must set
// it before each construction.
FRMListadoEstadistica::FRMListadoEstadistica(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadoEstadistica"), ListadoEstadisticas::kTitulo),
      m_lado(std::exchange(ParametroFormulario, QString()))
{
    ArmoCampos({{{.nombre = QStringLiteral("COMCodigo"),
                  .tipo = Campos::Tipo::Combo,
                  .marco = QStringLiteral("&Estadística")}},
                CamposRango(QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"),
                            QStringLiteral("Clave Estadística"), 35),
                {CampoNivel()},
                CamposPeriodo()});
    PreparoNivel(QStringLiteral("SPNNivel"), 7);
    PreparoRango(QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"));
    VentanasEstadisticas::PongoMesAnterior(Campos());
    // Comes after ArmoCampos because the callback looks up the key boxes by name.
    VentanasEstadisticas::CargoComboDefiniciones(
        *Campos().Control<ComboMultiColumna>(QStringLiteral("COMCodigo")), m_lado, m_definiciones,
        m_definicion, [this] { leoDefinicion(); });
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadoEstadistica::Acepto);
}

FRMListadoEstadistica::~FRMListadoEstadistica() = default;

void FRMListadoEstadistica::leoDefinicion()
{
    // The floor of 1 keeps a zero key length from setting a limit of 0; a length of 12 stays 12.
    for (const char *nombre : {"TXTCampo0", "TXTCampo1"})
        Campos()
            .Control<EditTexto>(QLatin1String(nombre))
            ->setMaxLength(std::max(m_definicion.LargoClave(), 1));
}

ListadoEstadisticas::Pedido FRMListadoEstadistica::Pedido() const
{
    // The values are positional: swapping the two dates or the two keys would still compile.
    const Campos::Tabla &c = Campos();
    return {m_lado,
            c.Valor(QStringLiteral("TXTDesdeFecha")).toDate(),
            c.Valor(QStringLiteral("TXTHastaFecha")).toDate(),
            c.Valor(QStringLiteral("TXTCampo0")).toString(),
            c.Valor(QStringLiteral("TXTCampo1")).toString(),
            c.Control<QSpinBox>(QStringLiteral("SPNNivel"))->value()};
}

void FRMListadoEstadistica::Acepto()
{
    auto *codigo = Campos().Control<ComboMultiColumna>(QStringLiteral("COMCodigo"));
    if (codigo->ListIndex() < 0) {
        codigo->setFocus();
        return;
    }
    // Asked before the bounds are touched, so a refusal leaves the typed keys as they were.
    if (!CorridaListado::PidoSalida(*this))
        return;
    // The bounds as the listing takes them, written back where the user typed them.
    ListadoEstadisticas::Pedido p = Pedido();
    p.desdeClave = p.desdeClave.trimmed();
    p.hastaClave = ListadoEstadisticas::HastaClave(p.hastaClave, m_definicion.LargoClave());
    Campos().setValor(QStringLiteral("TXTCampo0"), p.desdeClave);
    Campos().setValor(QStringLiteral("TXTCampo1"), p.hastaClave);
    // The callback holds p by reference, so it is valid only while Acepto is running.
    CorridaListado::Listo(*this, m_corrida,
                          [this, &p](RegistroListado &r, const std::function<bool()> &cancelo) {
                              ListadoEstadisticas::Imprimo(r, p, m_definicion, cancelo);
                          });
}

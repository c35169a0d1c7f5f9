/*
 * Assembles a batch window from the fields a derived window lists and wires the behaviour those
 * fields share. The constructor creates the field table first, and the preparing methods then look
 * the controls up in it by name, so the names passed must match the fields given. When the user
 * accepts, the derived Acepto does its checks, may use Refuso to send the focus to a refused
 * field, and calls Corro, which joins the run to the two progress labels.
 */
#include "VentanaEnLote.h"

#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "RangoDeCodigos.h"
#include "RestriccionesUsuarios.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

VentanaEnLote::VentanaEnLote(QWidget *padre, const Lado &lado, std::vector<Campos::Campo> campos)
    : VentanaCorrida(padre, lado.formulario, lado.titulo, QStringLiteral("Panel")),
      m_parte(new QLabel), m_comprobante(new QLabel)
{
    m_parte->setObjectName(lado.rotuloParte);
    m_comprobante->setObjectName(lado.rotuloComprobante);
    m_campos = std::make_unique<Campos::Tabla>(m_panel, std::move(campos));
    m_campos->Habilito(Campos::Nuevo);
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *filas = new QFormLayout(proceso);
    filas->addRow(lado.parte, m_parte);
    filas->addRow(QStringLiteral("Comprobante"), m_comprobante);
    Disposicion(m_campos->Disposicion(), proceso);
    RutinasGenerales::InicializoFormulario(this);
    // The lambda calls Acepto when the button is clicked, by which time the derived object is
    // complete; Acepto is pure here and cannot be called from this constructor.
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Acepto(); });
}

VentanaEnLote::~VentanaEnLote() = default;

// The order matters: the list is loaded, then the restricted branches are taken out of it, and
// only then is the company's branch chosen among what is left.
void VentanaEnLote::CargoSucursal()
{
    auto *sucursal = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    RutinasDorsel::CargoComboTablas(*sucursal, QStringLiteral("26"), 4, 20, QStringLiteral("NFE"));
    RutinasDorsel::QuitoItemsRestringidos(*sucursal, QStringLiteral("S"), 4);
    sucursal->setValor(DatosGenerales.Sucursal);
    sucursal->setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));
}

// `nombre` must be a combo field of this window, as the control found is dereferenced at once. The
// box is answered so that the caller can go on setting it up.
ComboMultiColumna &VentanaEnLote::CargoCodigos(const char *nombre, const QString &filtro)
{
    auto &codigos = *m_campos->Control<ComboMultiColumna>(QLatin1String(nombre));
    RutinasDorsel::CargoComboTablas(codigos, QStringLiteral("12"), 2, 15, filtro);
    return codigos;
}

void VentanaEnLote::PreparoFechas(std::initializer_list<const char *> nombres)
{
    for (const char *nombre : nombres) {
        auto *fecha = m_campos->Control<EditFecha>(QLatin1String(nombre));
        fecha->setValor(QDate::currentDate());
        RutinasGenerales::FechaConCalendario(*this, *fecha, m_cancelar);
        // `fecha` is captured by value, so each box keeps its own pointer after the loop moves on.
        // The date is asked for at each double click, not fixed when the window opens.
        AlDobleClic(fecha, [this, fecha] {
            fecha->setValor(QDate::currentDate());
            RutinasGenerales::PasoSiguienteControl(this);
        });
    }
}

void VentanaEnLote::CopioAlDobleClic(const char *hasta, const char *desde)
{
    auto *destino = m_campos->Control<EditTexto>(QLatin1String(hasta));
    auto *origen = m_campos->Control<EditTexto>(QLatin1String(desde));
    // The lower box is read at the moment of the double click, so what is copied is its current
    // text.
    AlDobleClic(destino, [this, destino, origen] {
        destino->setText(origen->text());
        RutinasGenerales::PasoSiguienteControl(this);
    });
}

void VentanaEnLote::PreparoRango(const QString &tipo, QLineEdit *desde, QLineEdit *hasta)
{
    PreparoRangoConConsulta(this, desde, hasta, m_cancelar, tipo);
}

void VentanaEnLote::enfoco(const char *nombre) const
{
    m_campos->Control(QLatin1String(nombre))->setFocus();
}

void VentanaEnLote::Corro(
    const std::function<void(const Muestra &, const std::function<bool()> &)> &corrida)
{
    // Cleared so that the last party and voucher of an earlier run do not show while the new one
    // starts.
    m_parte->clear();
    m_comprobante->clear();
    // The outer lambda holds `corrida` by reference, which is valid only until this method
    // returns.
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        corrida(
            [this](const QString &parte, const QString &comprobante) {
                m_parte->setText(parte);
                m_comprobante->setText(comprobante);
            },
            cancelacionPedida);
    });
}

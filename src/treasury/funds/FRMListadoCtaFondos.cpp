/*
 * Prints the chart of funds accounts between the limits the user types, in the order chosen. The
 * constructor lays out five pairs of fields; Aceptar copies them into a Pedido, has inverted
 * ranges found, asks for the output and runs the printing. One index ties the parts together: pair
 * p owns field 2p (from) and 2p + 1 (to), and object names, the double click and the focus after
 * an error all count on it. The output window answers through the global CodigoConsulta.
 */
#include "FRMListadoCtaFondos.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "ConsultaCuentasFondos.h"
#include "Dialogos.h"
#include "FRMSalida.h"
#include "ListaOpciones.h"
#include "ListadoCuentasFondos.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasImpresionListado.h"
#include "TablasCombos.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTituloListado = QStringLiteral("Listado de Cuentas");
// One letter per option of m_orden, position by position: index 3, "Tipo Cuenta", gives "T". An
// option moved or added there needs its letter moved here.
const QString kOrdenes = QStringLiteral("NACTE");

} // namespace

FRMListadoCtaFondos::FRMListadoCtaFondos(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMListadoCtaFondos"), kTituloListado, QString()),
      m_orden(new ListaOpciones(this))
{
    NombroAceptarCancelar(m_aceptar, m_cancelar, true);
    m_orden->setObjectName(QStringLiteral("OPTOrden"));
    for (const char *o : {"Número", "Alfabético", "Cuenta Contable", "Tipo Cuenta", "Equivalencia"})
        m_orden->AddItem(QString::fromUtf8(o));
    m_orden->setListIndex(0);

    auto *enPanel = new QVBoxLayout(m_panel);
    const char *const marcos[] = {"Número de Cuenta", "Descripción", "Cuenta Contable",
                                  "Tipo de Cuenta", "Equivalencia"};
    for (int par = 0; par < 5; ++par) {
        auto *marco = new QGroupBox(QString::fromUtf8(marcos[par]), m_panel);
        auto *g = new QGridLayout(marco);
        for (int lado = 0; lado < 2; ++lado) {
            // Even indices are lower limits and odd ones upper: pair 3, side 1 gives field 7,
            // "TXTCamp7".
            const int i = par * 2 + lado;
            m_campos[std::size_t(i)] = new QLineEdit(marco);
            m_campos[std::size_t(i)]->setObjectName(QStringLiteral("TXTCamp%1").arg(i));
            m_campos[std::size_t(i)]->setMaxLength(ListadoCuentasFondos::Largo(par));
            auto *rotulo =
                new QLabel(lado == 0 ? QStringLiteral("&Desde") : QStringLiteral("&Hasta"), marco);
            rotulo->setBuddy(m_campos[std::size_t(i)]);
            g->addWidget(rotulo, 0, lado * 2);
            g->addWidget(m_campos[std::size_t(i)], 0, lado * 2 + 1);
            m_campos[std::size_t(i)]->installEventFilter(this);
        }
        if (par == 3) {
            auto *pista = new QLabel(QStringLiteral("B, E, V, T, R, W o Y"), marco);
            g->addWidget(pista, 1, 0, 1, 4);
        }
        enPanel->addWidget(marco);
    }
    auto *orden = new QGroupBox(QStringLiteral("&Ordenamiento"), m_panel);
    (new QVBoxLayout(orden))->addWidget(m_orden);
    enPanel->addWidget(orden);
    enPanel->addWidget(m_aceptar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addWidget(m_cancelar);

    // The account number pair alone has this lookup; a blank answer leaves text and focus as they
    // were.
    for (int i : {0, 1})
        AlClicDerecho(m_campos[std::size_t(i)], [this, i](Qt::KeyboardModifiers) {
            if (RutinasPemrin::ConsultoCuentasFondos(m_campos[std::size_t(i)]) &&
                !RespuestaConsulta.trimmed().isEmpty()) {
                m_campos[std::size_t(i)]->setText(RespuestaConsulta.trimmed());
                RutinasGenerales::PasoSiguienteControl(this);
            }
        });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadoCtaFondos::Aceptar);
    RutinasGenerales::InicializoFormulario(this);
}

void FRMListadoCtaFondos::Aceptar()
{
    ListadoCuentasFondos::Pedido pedido;
    for (int i = 0; i < 10; ++i)
        pedido.campos[std::size_t(i)] = m_campos[std::size_t(i)]->text();
    // The clamp keeps an index such as -1 from reading outside the five letters; it would give
    // "N".
    pedido.orden = QString(kOrdenes.at(std::clamp(m_orden->ListIndex(), 0, 4)));
    const int invertido = ListadoCuentasFondos::RangoInvertido(pedido);
    // The result is the index of the field to clear, so 0 is a valid hit and a negative value
    // means the ranges are in order.
    if (invertido >= 0) {
        Dialogos::MsgBox(QStringLiteral("El campo HASTA no puede ser menor         al campo DESDE"),
                         Dialogos::Icono::Exclamacion, kTituloListado);
        m_campos[std::size_t(invertido)]->clear();
        RutinasGenerales::DoyFoco(m_campos[std::size_t(invertido)]);
        return;
    }
    // Emptied first, so that an "ACEPTAR" left by an earlier window cannot count as this one's
    // answer.
    CodigoConsulta.clear();
    FRMSalida::Muestro(this);
    if (CodigoConsulta != QLatin1String("ACEPTAR"))
        return;
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        RegistroListado r = ListadoGlobal;
        RutinasImpresion::AbroListado(r);
        if (!r.Cancelado)
            ListadoCuentasFondos::Imprimo(r, pedido, [this, &cancelacionPedida] {
                // The question comes up once a cancel has been requested, not at each call; No,
                // the default, lets the listing go on.
                return cancelacionPedida() &&
                       Dialogos::MsgBox(
                           QStringLiteral("Está seguro que desea\ncancelar el listado?"),
                           Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                           Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
            });
    });
}

// A double click on an upper limit copies its lower one (field 7 takes the text of field 6); on a
// lower limit it just moves the focus on. Returning true keeps the edit from selecting a word.
bool FRMListadoCtaFondos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonDblClick) {
        for (int i = 1; i < 10; i += 2)
            if (objeto == m_campos[std::size_t(i)])
                m_campos[std::size_t(i)]->setText(m_campos[std::size_t(i - 1)]->text());
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

/*
 * Builds a window that asks for a date range and a folder, then has ValidezComprobantes::Genero
 * write the batch files there and, if the box is ticked, prints a line for each voucher handed
 * back. Aceptar runs the whole job on the window's own thread and leaves the window open
 * afterwards. Genero calls cancelo as it works, and that call lets a click on the cancel button
 * arrive. Two flags join the buttons to the run: one says that a run is under way, the other that
 * a cancel was asked for.
 */
#include "FRMValidezCompbte.h"

#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "NumerosYParametros.h"
#include "PaginasListado.h"
#include "RegistroListado.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasImpresionListado.h"
#include "Sistema.h"
#include "TablasFilas.h"
#include "ValidezComprobantes.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Aceptar stores the folder under this key and the constructor reads it back, so both must use the
// same one.
const QString kParametroCarpeta = QStringLiteral("00148");
} // namespace

FRMValidezCompbte::FRMValidezCompbte(QWidget *parent)
    : QDialog(parent), m_panel(new QWidget(this)), m_desde(new EditFecha(m_panel)),
      m_hasta(new EditFecha(m_panel)), m_carpeta(new QLineEdit(m_panel)),
      m_listar(new QCheckBox(QStringLiteral("&Listar Soporte"), m_panel)),
      m_estado(new QLabel(this)), m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FRMValidezCompbte"));
    setWindowTitle(QStringLiteral("Validez de Comprobantes Emitidos por Lote"));
    m_panel->setObjectName(QStringLiteral("PANEL"));
    m_desde->setObjectName(QStringLiteral("TXTDesdeFecha"));
    m_hasta->setObjectName(QStringLiteral("TXTHastaFecha"));
    m_carpeta->setObjectName(QStringLiteral("TXTPath"));
    m_listar->setObjectName(QStringLiteral("CHKListaAsiento"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *g = new QGridLayout(m_panel);
    g->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Desde Fecha"), m_desde, m_panel), 0, 0);
    g->addWidget(m_desde, 0, 1);
    g->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Hasta Fecha"), m_hasta, m_panel), 0, 2);
    g->addWidget(m_hasta, 0, 3);
    g->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Ubicación"), m_carpeta, m_panel), 1, 0);
    g->addWidget(m_carpeta, 1, 1, 1, 3);
    g->addWidget(m_listar, 2, 1, 1, 3);
    auto *botones = new QHBoxLayout;
    botones->addWidget(m_estado, 1);
    botones->addWidget(m_aceptar);
    botones->addWidget(m_cancelar);
    auto *v = new QVBoxLayout(this);
    v->addWidget(m_panel);
    v->addLayout(botones);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMValidezCompbte::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMValidezCompbte::Cancelar);
    for (EditFecha *d : {m_desde, m_hasta})
        RutinasGenerales::PreparoFecha(*this, *d, m_cancelar, Dialogos::Icono::Exclamacion);

    RutinasGenerales::InicializoFormulario(this);
    const QString carpeta = RutinasGenerales::LeoParametro(kParametroCarpeta);
    m_carpeta->setText(carpeta.isEmpty() ? DirectorioEmpresaActual : carpeta);
    // The range offered is the whole of last month. addMonths shortens the day where it must, so
    // 31 March gives a day in February, and year and month then yield 1 February and its last day,
    // 28 or 29.
    const QDate primero = QDate::currentDate().addMonths(-1);
    m_desde->setValor(QDate(primero.year(), primero.month(), 1));
    m_hasta->setValor(QDate(primero.year(), primero.month(), primero.daysInMonth()));
}

// Answers whether the run must stop. The request is cleared before the question is put, so a user
// who declines goes on with the run and is asked again only after another click.
bool FRMValidezCompbte::cancelo()
{
    Sistema::DejoProcesarEventos();
    if (!m_pedidoDeCancelar)
        return false;
    m_pedidoDeCancelar = false;
    return Dialogos::ConfirmoCancelarProceso(windowTitle());
}

void FRMValidezCompbte::Aceptar()
{
    // The folder ends up with forward slashes and a closing one, so C:\lotes becomes C:/lotes/. An
    // empty folder stays empty, because a lone slash would point to the root.
    QString carpeta = m_carpeta->text().trimmed();
    if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('/')) &&
        !carpeta.endsWith(QLatin1Char('\\')))
        carpeta += QLatin1Char('/');
    carpeta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    m_carpeta->setText(carpeta);
    const bool listar = m_listar->isChecked();
    // Asked before the folder is stored or any control is disabled, so backing out here leaves
    // nothing to undo.
    if (listar && !CorridaListado::PidoSalida(*this, QStringLiteral("PAWI")))
        return;
    RutinasGenerales::GraboParametro(kParametroCarpeta, carpeta);
    m_panel->setEnabled(false);
    m_aceptar->setEnabled(false);
    m_cancelar->setFocus();
    // Undoes the locking above. Each way out from here on has to call it, or the panel and the
    // accept button stay disabled.
    const auto termino = [this] {
        m_estado->clear();
        m_panel->setEnabled(true);
        m_aceptar->setEnabled(true);
    };
    // Each run opens its own copy of the output, with no abort left from an earlier one.
    RegistroListado r = ListadoGlobal;
    r.Cancelado = false;
    if (listar) {
        RutinasImpresion::AbroListado(r);
        if (r.Cancelado) {
            termino();
            return;
        }
    }
    const QString periodo =
        QStringLiteral("Periodo : ") + m_desde->Valor().toString(QStringLiteral("dd/MM/yyyy")) +
        QStringLiteral(" - ") + m_hasta->Valor().toString(QStringLiteral("dd/MM/yyyy"));
    const QString guiones(131, QLatin1Char('-'));
    // The heading refers to the very object being built, so it can run only once paginas exists.
    // The period is centred on 132 columns: its text takes 33 characters, which leaves (132 - 33)
    // / 2 = 49 blanks before it.
    PaginasListado paginas(r, QStringLiteral("Lote de Comprobantes a Validar"), [&](bool) {
        paginas.linea(QString((132 - periodo.size()) / 2, QLatin1Char(' ')) + periodo);
        paginas.linea(guiones);
        paginas.linea(QStringLiteral("Proveedor Razon Social                   C.U.I.T.        "
                                     "C.A.I./C.A.E.    Fecha    Tipo Descripcion     "
                                     "Comprobante"));
        paginas.linea(guiones);
    });
    const QString pais = DatosGenerales.PAIS;
    // Called for a voucher when the list was asked for. A false from either step goes back to
    // Genero.
    const auto listo = [&](const ValidezComprobantes::Comprobante &c) {
        return paginas.lugar() && paginas.linea(ValidezComprobantes::LineaLista(c, pais));
    };
    // From here until it is lowered, Cancelar notes a request instead of closing the window under
    // the running job.
    m_enProceso = true;
    m_estado->setText(QStringLiteral("Generando Archivo de Lote"));
    ValidezComprobantes::Resultado resultado;
    const bool escrito = ValidezComprobantes::Genero(
        carpeta, m_desde->Valor(), m_hasta->Valor(), DatosGenerales.DecimalImporte,
        [this] { return cancelo(); }, resultado,
        listar ? std::function<bool(const ValidezComprobantes::Comprobante &)>(listo)
               : std::function<bool(const ValidezComprobantes::Comprobante &)>());
    m_enProceso = false;
    // Genero may return true and still report a cancel in the result, so both are checked before
    // the list is closed as good and the summary is shown.
    const bool bien = escrito && !resultado.cancelado;
    if (listar)
        PaginasListado::Termino(r, bien);
    if (bien) {
        using RutinasGenerales::ParametrosEntero;
        using RutinasGenerales::ParametrosTexto;
        // The summary window takes its data from shared arrays: file name in text n, title in text
        // 50 + n, count in integer n. They are emptied before, so no old entry shows, and after,
        // so nothing is left for the next user of the arrays.
        RutinasGenerales::LimpioParametros();
        ParametrosTexto[1] = ValidezComprobantes::kNoElectronicos;
        ParametrosTexto[51] = QStringLiteral("Lote de Comprobantes No Electrónicos");
        ParametrosEntero[1] = resultado.noElectronicos;
        ParametrosTexto[2] = ValidezComprobantes::kElectronicos;
        ParametrosTexto[52] = QStringLiteral("Lote de Comprobantes Electrónicos");
        ParametrosEntero[2] = resultado.electronicos;
        Ventanas::AbroDialogo(this, QStringLiteral("FRMSoporteMagneticoResumen"));
        RutinasGenerales::LimpioParametros();
    }
    termino();
}

// During a run the window stays open and the request waits for cancelo to pick it up; otherwise
// the dialog closes as rejected.
void FRMValidezCompbte::Cancelar()
{
    if (m_enProceso) {
        m_pedidoDeCancelar = true;
        return;
    }
    reject();
}

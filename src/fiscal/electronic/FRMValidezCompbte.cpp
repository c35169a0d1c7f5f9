#include "FRMValidezCompbte.h"

#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "TablasFilas.h"
#include "ValidezComprobantes.h"
#include "Ventanas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kParametroCarpeta = QStringLiteral("00148");
} // namespace

FRMValidezCompbte::FRMValidezCompbte(QWidget *parent)
    : QDialog(parent), m_panel(new QWidget(this)), m_desde(new EditFecha(m_panel)),
      m_hasta(new EditFecha(m_panel)), m_carpeta(new QLineEdit(m_panel)),
      m_estado(new QLabel(this)), m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FRMValidezCompbte"));
    setWindowTitle(QStringLiteral("Validez de Comprobantes Emitidos por Lote"));
    m_panel->setObjectName(QStringLiteral("PANEL"));
    m_desde->setObjectName(QStringLiteral("TXTDesdeFecha"));
    m_hasta->setObjectName(QStringLiteral("TXTHastaFecha"));
    m_carpeta->setObjectName(QStringLiteral("TXTPath"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *g = new QGridLayout(m_panel);
    g->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Desde Fecha"), m_desde, m_panel), 0, 0);
    g->addWidget(m_desde, 0, 1);
    g->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Hasta Fecha"), m_hasta, m_panel), 0, 2);
    g->addWidget(m_hasta, 0, 3);
    g->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Ubicación"), m_carpeta, m_panel), 1, 0);
    g->addWidget(m_carpeta, 1, 1, 1, 3);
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
        RutinasGenerales::AlDejarCampo(*d, [this, d] {
            if (d->Completa() && !d->Valor().isValid() && !m_cancelar->hasFocus()) {
                Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                                 windowTitle());
                d->setFocus();
            }
        });

    RutinasGenerales::InicializoFormulario(this);
    const QString carpeta = RutinasGenerales::LeoParametro(kParametroCarpeta);
    m_carpeta->setText(carpeta.isEmpty() ? DirectorioEmpresaActual : carpeta);
    const QDate primero = QDate::currentDate().addMonths(-1);
    m_desde->setValor(QDate(primero.year(), primero.month(), 1));
    m_hasta->setValor(QDate(primero.year(), primero.month(), primero.daysInMonth()));
}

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
    QString carpeta = m_carpeta->text().trimmed();
    if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('/')) &&
        !carpeta.endsWith(QLatin1Char('\\')))
        carpeta += QLatin1Char('/');
    carpeta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    m_carpeta->setText(carpeta);
    RutinasGenerales::GraboParametro(kParametroCarpeta, carpeta);
    m_panel->setEnabled(false);
    m_aceptar->setEnabled(false);
    m_cancelar->setFocus();
    m_enProceso = true;
    m_estado->setText(QStringLiteral("Generando Archivo de Lote"));
    ValidezComprobantes::Resultado r;
    const bool escrito = ValidezComprobantes::Genero(
        carpeta, m_desde->Valor(), m_hasta->Valor(), DatosGenerales.DecimalImporte,
        [this] { return cancelo(); }, r);
    m_enProceso = false;
    m_estado->clear();
    if (escrito && !r.cancelado) {
        using RutinasGenerales::ParametrosEntero;
        using RutinasGenerales::ParametrosTexto;
        RutinasGenerales::LimpioParametros();
        ParametrosTexto[1] = ValidezComprobantes::kNoElectronicos;
        ParametrosTexto[51] = QStringLiteral("Lote de Comprobantes No Electrónicos");
        ParametrosEntero[1] = r.noElectronicos;
        ParametrosTexto[2] = ValidezComprobantes::kElectronicos;
        ParametrosTexto[52] = QStringLiteral("Lote de Comprobantes Electrónicos");
        ParametrosEntero[2] = r.electronicos;
        Ventanas::AbroDialogo(this, QStringLiteral("FRMSoporteMagneticoResumen"));
        RutinasGenerales::LimpioParametros();
    }
    m_panel->setEnabled(true);
    m_aceptar->setEnabled(true);
}

void FRMValidezCompbte::Cancelar()
{
    if (m_enProceso) {
        m_pedidoDeCancelar = true;
        return;
    }
    reject();
}

#include "FRMRenumerar.h"

#include "Botonera.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "TeclasRenumeracion.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FRMRenumerar::FRMRenumerar(QWidget *padre)
    : QDialog(padre), Panel(new QWidget), TXTSucursal(new QLineEdit), TXTNumeracion(new QLineEdit),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    const auto &p = RutinasGenerales::ParametrosTexto;
    m_comprobante.cliente = p[0];
    m_comprobante.actual = p[3] != QLatin1String("000000000000") ? p[3] : p[1];
    m_comprobante.codigo = p[4];
    m_comprobante.letra = p[5];
    m_comprobante.clienteReal = p[6];
    m_comprobante.tipo = p[7];
    m_comprobante.fecha = FechaDesdeParametro;
    setObjectName(QStringLiteral("FRMRenumerar"));
    setWindowTitle(QStringLiteral("Renumerar"));
    TXTSucursal->setObjectName(QStringLiteral("TXTSucursal"));
    TXTNumeracion->setObjectName(QStringLiteral("TXTNumeracion"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    for (QPushButton *b : {CMDAceptar, CMDCancelar})
        b->setAutoDefault(false);
    TXTSucursal->setMaxLength(4);
    TXTNumeracion->setMaxLength(8);
    TXTSucursal->setText(m_comprobante.actual.left(4));
    TXTNumeracion->setText(m_comprobante.actual.mid(4, 8));
    auto *titulo = new QLabel(QStringLiteral("Ingrese el nuevo número de comprobante"));
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    auto *numero = new QHBoxLayout(Panel);
    numero->addWidget(TXTSucursal);
    numero->addWidget(new QLabel(QStringLiteral("-")));
    numero->addWidget(TXTNumeracion);
    auto *botones = FilaALaDerecha({CMDAceptar, CMDCancelar});
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(titulo);
    todo->addWidget(Panel);
    todo->addLayout(botones);
    RutinasGenerales::InicializoFormulario(this);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMRenumerar::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, [this] {
        Encontrado = false;
        reject();
    });
    TXTSucursal->installEventFilter(this);
    TXTNumeracion->installEventFilter(this);
}

void FRMRenumerar::keyPressEvent(QKeyEvent *evento)
{
    if (!TeclaDeRenumeracion(*this, *evento, m_enProceso))
        QDialog::keyPressEvent(evento);
}

bool FRMRenumerar::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == TXTSucursal)
            TXTSucursal->setText(Renumeracion::Sucursal(TXTSucursal->text()));
        else if (objeto == TXTNumeracion)
            TXTNumeracion->setText(Renumeracion::Numero(TXTNumeracion->text()));
    }
    return QDialog::eventFilter(objeto, evento);
}

void FRMRenumerar::Acepto()
{
    TXTSucursal->setText(Renumeracion::Sucursal(TXTSucursal->text()));
    TXTNumeracion->setText(Renumeracion::Numero(TXTNumeracion->text()));
    if (TXTNumeracion->text() == QLatin1String("00000000")) {
        TXTNumeracion->setFocus();
        return;
    }
    m_enProceso = true;
    // Nothing can be typed or pressed while the voucher is being renumbered.
    const auto habilito = [this](bool si) {
        for (QWidget *w :
             {static_cast<QWidget *>(CMDAceptar), static_cast<QWidget *>(CMDCancelar), Panel})
            w->setEnabled(si);
    };
    habilito(false);
    Renumeracion::Resultado r;
    {
        Sistema::RelojDeArena reloj;
        r = Renumeracion::RenumeroComprobante(m_comprobante, TXTSucursal->text(),
                                              TXTNumeracion->text());
    }
    if (r == Renumeracion::Resultado::Rechazado) {
        m_enProceso = false;
        habilito(true);
        TXTNumeracion->setFocus();
        return;
    }
    Encontrado = r == Renumeracion::Resultado::Terminado;
    Dialogos::MsgBox(Encontrado ? QStringLiteral("Proceso Terminado.")
                                : QStringLiteral("Proceso Cancelado."),
                     Dialogos::Icono::Informacion, windowTitle());
    accept();
}

#include "FRMNCNDAjustesSaldosCltes.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "RestriccionesUsuarios.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasPemrinConsultas.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kClientes = QStringLiteral("Número de Cliente");

} // namespace

FRMNCNDAjustesSaldosCltes::FRMNCNDAjustesSaldosCltes(QWidget *padre)
    : QDialog(padre), Panel(new QWidget), LABEL3(new QLabel), LABEL2(new QLabel),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      m_corrida(Panel, CMDAceptar, CMDCancelar)
{
    setObjectName(QStringLiteral("FRMNCNDAjustesSaldosCltes"));
    setWindowTitle(AjustesSaldos::kTitulo);
    Panel->setObjectName(QStringLiteral("Panel"));
    LABEL3->setObjectName(QStringLiteral("LABEL3"));
    LABEL2->setObjectName(QStringLiteral("LABEL2"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    const QString importe =
        QStringLiteral("###########0.") +
        QString(std::max<int>(DatosGenerales.DecimalImporte, 0), QLatin1Char('0'));
    using Campos::Tipo;
    m_campos = std::make_unique<Campos::Tabla>(
        Panel, std::vector<Campos::Campo>{
                   {.nombre = QStringLiteral("TXTCliente0"),
                    .etiqueta = QStringLiteral("&Desde"),
                    .largo = 7,
                    .marco = kClientes},
                   {.nombre = QStringLiteral("TXTCliente1"),
                    .etiqueta = QStringLiteral("&Hasta"),
                    .largo = 7,
                    .alLado = true,
                    .marco = kClientes},
                   {.nombre = QStringLiteral("COMCodigo0"),
                    .etiqueta = QStringLiteral("Ajuste en Negativo (&Nota de Crédito)"),
                    .tipo = Tipo::Combo},
                   {.nombre = QStringLiteral("COMCodigo1"),
                    .etiqueta = QStringLiteral("Ajuste en Positivo (Nota de &Débito)"),
                    .tipo = Tipo::Combo},
                   {.nombre = QStringLiteral("COMSucursal"),
                    .etiqueta = QStringLiteral("&Sucursal de Emisión"),
                    .tipo = Tipo::Combo},
                   {.nombre = QStringLiteral("TXTDifML"),
                    .etiqueta = QStringLiteral("&Hasta Saldo en Moneda Local (+ - )"),
                    .tipo = Tipo::Moneda,
                    .mascara = importe},
                   {.nombre = QStringLiteral("TXTDifME"),
                    .etiqueta = QStringLiteral("&Hasta Saldo en Moneda Extranjera (+ - )"),
                    .tipo = Tipo::Moneda,
                    .mascara = QStringLiteral("###########0.00")},
               });
    m_campos->Habilito(Campos::Nuevo);
    auto *datos = new QVBoxLayout(Panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addLayout(m_campos->Disposicion());
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *filas = new QFormLayout(proceso);
    filas->addRow(QStringLiteral("Cliente"), LABEL3);
    filas->addRow(QStringLiteral("Comprobante"), LABEL2);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel);
    todo->addWidget(proceso);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    RutinasGenerales::InicializoFormulario(this);

    RutinasDorsel::CargoComboTablas(
        *m_campos->Control<ComboMultiColumna>(QStringLiteral("COMCodigo0")), QStringLiteral("12"),
        2, 15, QStringLiteral("NCASC"));
    RutinasDorsel::CargoComboTablas(
        *m_campos->Control<ComboMultiColumna>(QStringLiteral("COMCodigo1")), QStringLiteral("12"),
        2, 15, QStringLiteral("NDASC"));
    auto *sucursal = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    RutinasDorsel::CargoComboTablas(*sucursal, QStringLiteral("26"), 4, 20, QStringLiteral("NFE"));
    RutinasDorsel::QuitoItemsRestringidos(*sucursal, QStringLiteral("S"), 4);
    sucursal->setValor(DatosGenerales.Sucursal);
    sucursal->setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));

    for (int i : {0, 1}) {
        QLineEdit *campo = cliente(i);
        campo->installEventFilter(this);
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            campo->setEnabled(false);
            const bool elegido = RutinasPemrin::ConsultoGeneral(*campo, QStringLiteral("C"));
            campo->setEnabled(true);
            campo->setFocus();
            if (elegido)
                RutinasGenerales::PasoSiguienteControl(this);
        });
    }
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMNCNDAjustesSaldosCltes::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMNCNDAjustesSaldosCltes::Cancelo);
}

FRMNCNDAjustesSaldosCltes::~FRMNCNDAjustesSaldosCltes() = default;

QLineEdit *FRMNCNDAjustesSaldosCltes::cliente(int i) const
{
    return m_campos->Control<EditTexto>(QStringLiteral("TXTCliente") + QString::number(i));
}

bool FRMNCNDAjustesSaldosCltes::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *campo = qobject_cast<QLineEdit *>(objeto);
    if (campo == cliente(0) || campo == cliente(1)) {
        // Leaving a code completes it to the levels of the customers' codes.
        if (evento->type() == QEvent::FocusOut && !CMDCancelar->hasFocus() &&
            !campo->text().trimmed().isEmpty())
            RutinasSarvel::CompletoCodigoNiveles(*campo, QStringLiteral("C"));
        // A double click on "Hasta" copies "Desde" and moves on.
        if (evento->type() == QEvent::MouseButtonDblClick && campo == cliente(1)) {
            campo->setText(cliente(0)->text());
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FRMNCNDAjustesSaldosCltes::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FRMNCNDAjustesSaldosCltes::Acepto()
{
    const Campos::Tabla &c = *m_campos;
    const AjustesSaldos::Pedido pedido{
        .clienteDesde = cliente(0)->text().trimmed(),
        .clienteHasta = cliente(1)->text().trimmed(),
        .toleranciaML = c.Valor(QStringLiteral("TXTDifML")).toDouble(),
        .toleranciaME = c.Valor(QStringLiteral("TXTDifME")).toDouble(),
        .codigoNC = c.Valor(QStringLiteral("COMCodigo0")).toString().trimmed(),
        .codigoND = c.Valor(QStringLiteral("COMCodigo1")).toString().trimmed(),
        .sucursal = c.Valor(QStringLiteral("COMSucursal")).toString().trimmed()};
    using AjustesSaldos::Campo;
    static const std::pair<Campo, const char *> focos[] = {{Campo::DifML, "TXTDifML"},
                                                           {Campo::DifME, "TXTDifME"},
                                                           {Campo::CodigoNC, "COMCodigo0"},
                                                           {Campo::CodigoND, "COMCodigo1"},
                                                           {Campo::Sucursal, "COMSucursal"}};
    const Campo rechazo = AjustesSaldos::Controlo(pedido);
    for (const auto &[campo, nombre] : focos)
        if (campo == rechazo) {
            m_campos->Control(QLatin1String(nombre))->setFocus();
            return;
        }
    LABEL3->clear();
    LABEL2->clear();
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        AjustesSaldos::Proceso(pedido, {[this](const QString &cliente, const QString &comprobante) {
                                            LABEL3->setText(cliente);
                                            LABEL2->setText(comprobante);
                                        },
                                        cancelacionPedida});
    });
}

void FRMNCNDAjustesSaldosCltes::Cancelo()
{
    if (m_corrida.Cancelo())
        QDialog::reject();
}

void FRMNCNDAjustesSaldosCltes::reject()
{
    // The close box and Escape during a run ask to cancel it, as the button does.
    Cancelo();
}

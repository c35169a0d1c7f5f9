#include "FRMCobranza.h"

#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditNumero.h"
#include "FRMCobranzaMostrador.h"
#include "GrillaArreglo.h"
#include "MenuABM.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablaDeCampos.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

using RutinasGenerales::ParametrosEntero;
using RutinasGenerales::ParametrosNumero;
using RutinasGenerales::ParametrosTexto;

namespace {

const QString kGrillaCobro = QStringLiteral("Facturacion Medios de Pago");
constexpr int kColumnasCobro = 11;

QString importeCobro(double valor)
{
    return RutinasGenerales::FormateoNumero(valor, 2);
}

} // namespace

FRMCobranza::FRMCobranza(QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      m_lineas(kRenglonesCobro, kColumnasCobro), m_grilla(new GrillaArreglo)
{
    setObjectName(QStringLiteral("FRMCobranza"));
    setWindowTitle(QStringLiteral("Cobranza"));
    m_grilla->setObjectName(QStringLiteral("TBLCobro"));
    using Campos::Tipo;
    const auto campo = [](const char *nombre, const char *etiqueta, Tipo tipo,
                          bool alLado = false) {
        return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                             .etiqueta = QString::fromUtf8(etiqueta),
                             .tipo = tipo,
                             .mascara = tipo == Tipo::Moneda || tipo == Tipo::Numero
                                            ? QStringLiteral("###########0.00")
                                            : QString(),
                             .modos = Campos::kSiempre,
                             .alLado = alLado};
    };
    std::vector<Campos::Campo> c{campo("LabelTit", "", Tipo::Rotulo),
                                 campo("TXTEfectivoML", "Efectivo &Local", Tipo::Moneda),
                                 campo("TXTEfectivoME", "Efectivo &Extranjera", Tipo::Moneda, true),
                                 campo("TXTBonoNac", "&Bonos", Tipo::Numero),
                                 campo("COMMoneda1", "", Tipo::Combo, true),
                                 campo("TXTBonoProv", "B&onos", Tipo::Numero),
                                 campo("COMMoneda2", "", Tipo::Combo, true),
                                 campo("COMCodigoRC", "&Código Recibo", Tipo::Combo)};
    Campos::Campo grilla = campo("TBLCobro", "", Tipo::Propio);
    grilla.crear = [this] { return static_cast<QWidget *>(m_grilla); };
    grilla.celdas = 4;
    c.push_back(grilla);
    c.push_back(campo("TXTCompro", "COMPROBANTE", Tipo::Texto));
    c.push_back(campo("TXTCobrado", "COBRADO", Tipo::Texto, true));
    c.push_back(campo("TXTSaldo", "SALDO", Tipo::Texto, true));
    c.push_back(campo("CMDAceptar", "&Aceptar", Tipo::Boton));
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(c));
    const Campos::Tabla &t = *m_campos;
    m_titulo = t.Control<QLabel>(QStringLiteral("LabelTit"));
    m_efectivoML = t.Control<EditNumero>(QStringLiteral("TXTEfectivoML"));
    m_efectivoME = t.Control<EditNumero>(QStringLiteral("TXTEfectivoME"));
    m_bonoNac = t.Control<EditNumero>(QStringLiteral("TXTBonoNac"));
    m_bonoProv = t.Control<EditNumero>(QStringLiteral("TXTBonoProv"));
    m_moneda1 = t.Control<ComboMultiColumna>(QStringLiteral("COMMoneda1"));
    m_moneda2 = t.Control<ComboMultiColumna>(QStringLiteral("COMMoneda2"));
    m_codigo = t.Control<ComboMultiColumna>(QStringLiteral("COMCodigoRC"));
    m_compro = t.Control<QLineEdit>(QStringLiteral("TXTCompro"));
    m_cobrado = t.Control<QLineEdit>(QStringLiteral("TXTCobrado"));
    m_saldo = t.Control<QLineEdit>(QStringLiteral("TXTSaldo"));
    m_aceptar = t.Control<QPushButton>(QStringLiteral("CMDAceptar"));
    for (QLineEdit *total : {m_compro, m_cobrado, m_saldo}) {
        total->setReadOnly(true);
        total->setAlignment(Qt::AlignRight);
        total->setFocusPolicy(Qt::NoFocus);
        // Wide enough for a change of the invoice's size.
        total->setMinimumWidth(
            total->fontMetrics().horizontalAdvance(QStringLiteral("-9.999.999,99")) + 12);
    }
    QFont negrita = m_titulo->font();
    negrita.setBold(true);
    m_titulo->setFont(negrita);
    (new QVBoxLayout(this))->addLayout(t.Disposicion());

    const char *const titulos[kColumnasCobro] = {
        "Código",      "Descripción",  "Número",           "Talón/Cupón",
        "Cuotas",      "Nro.Tarjeta",  "Autorización",     "Banco",
        "Vencimiento", "Moneda Local", "Moneda Extranjera"};
    for (const char *titulo : titulos)
        m_grilla->AgregoColumna({.Caption = QString::fromUtf8(titulo), .Locked = true});
    m_grilla->setSoloLectura(true);
    m_grilla->Enlazo(&m_lineas);

    // Opening.
    RutinasGenerales::InicializoFormulario(this);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grilla, kGrillaCobro);
    MatrizCobros = {};
    RenglonCobro = {};
    m_cobro.cotizacion = ParametrosNumero[0];
    m_cobro.total = ParametrosNumero[1];
    m_cobro.moneda = ParametrosTexto[0].trimmed() == QLatin1String("E") ? QStringLiteral("E")
                                                                        : QStringLiteral("L");
    m_sucursal = ParametrosTexto[1].trimmed();
    m_saldoCero = ParametrosTexto[2].trimmed();
    m_codigoPropuesto = ParametrosTexto[6].trimmed();
    m_emision = ParametroFecha;
    m_efectivoML->setFmtDecDigits(DatosGenerales.DecimalImporte);
    m_bonoNac->setFmtDecDigits(CobroFacturacion::kDecimalesBonos);
    m_bonoProv->setFmtDecDigits(CobroFacturacion::kDecimalesBonos);
    RutinasDorsel::CargoComboTablas(*m_codigo, QStringLiteral("12"), 2, 15, QStringLiteral("RC"));
    RutinasDorsel::QuitoItemsRestringidos(*m_codigo, QStringLiteral("C"), 2);
    m_codigo->setValor(m_codigoPropuesto);
    if (m_codigo->ListIndex() < 0 && m_codigo->ListCount() > 0)
        m_codigo->setListIndex(0);
    m_codigo->setEnabled(m_saldoCero == QLatin1String("N"));
    m_titulo->setText(
        QStringLiteral("Cliente: ") + ParametrosTexto[3].trimmed() +
        QStringLiteral("  Comprobante: ") + ParametrosTexto[4].trimmed() + QLatin1Char(' ') +
        RutinasDorsel::FormateoNumeroCorto(ParametrosTexto[5].trimmed(), DatosGenerales.PAIS));
    const QString fecha = m_emision.toString(QStringLiteral("yyyyMMdd"));
    RutinasDorsel::CargoComboMonedas(*m_moneda1, fecha, m_cobro.cotizacion, 1);
    RutinasDorsel::CopioCombo(*m_moneda1, *m_moneda2);
    cambioMoneda(1);
    cambioMoneda(2);
    calculo(0, 0, 1);

    connect(m_moneda1, &QComboBox::currentIndexChanged, this, [this] { cambioMoneda(1); });
    connect(m_moneda2, &QComboBox::currentIndexChanged, this, [this] { cambioMoneda(2); });
    const std::pair<EditNumero *, CobroFacturacion::Campo> importes[] = {
        {m_efectivoML, CobroFacturacion::Campo::EfectivoML},
        {m_efectivoME, CobroFacturacion::Campo::EfectivoME},
        {m_bonoNac, CobroFacturacion::Campo::BonoNac},
        {m_bonoProv, CobroFacturacion::Campo::BonoProv}};
    for (const auto &[importe, cual] : importes) {
        RutinasGenerales::AlDejarCampo(*importe, [this] { calculo(0, 0, 1); });
        importe->installEventFilter(this);
        AlClicDerecho(importe, [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
    }
    m_grilla->Vista()->installEventFilter(this);
    connect(m_grilla->Vista(), &QTableView::doubleClicked, this, &FRMCobranza::Edito);
    RutinasGrilla::ConectoMenuGrilla(*this, *m_grilla, kGrillaCobro, [this] {
        const int fila = filaActual();
        const bool conLinea = fila >= 0 && !MatrizCobros[std::size_t(fila)].Vacio();
        const QString opcion = MenuABM::Muestro(QCursor::pos(), conLinea, [conLinea](QMenu &m) {
            const QList<QAction *> items = m.actions();
            for (qsizetype i = 0; i < items.size(); ++i)
                items[i]->setVisible(i == 0 ? !conLinea : (i == 1 || i == 2) && conLinea);
        });
        if (opcion == QLatin1String("N"))
            Nuevo();
        else if (opcion == QLatin1String("E"))
            Elimino();
        else if (opcion == QLatin1String("M"))
            Edito();
    });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMCobranza::acepto);
    m_dialogoRenglon = [](QWidget *padre) {
        FRMCobranzaMostrador dialogo(padre);
        return dialogo.exec() == QDialog::Accepted;
    };
}

FRMCobranza::~FRMCobranza()
{
    // The focus leaves its field while the fields' table and rules still stand, not while the
    // children are being deleted.
    if (QWidget *foco = focusWidget())
        foco->clearFocus();
}

QLabel *FRMCobranza::LBLSaldo() const
{
    return m_campos->Etiqueta(QStringLiteral("TXTSaldo"));
}

int FRMCobranza::exec()
{
    // Every foreign figure of the dialog is a division by the invoice's rate.
    if (m_cobro.cotizacion == 0) {
        Dialogos::MsgBox(QStringLiteral("La cotización del comprobante es cero: no se puede "
                                        "ingresar la cobranza."),
                         Dialogos::Icono::Exclamacion, windowTitle());
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void FRMCobranza::cambioMoneda(int cual)
{
    ComboMultiColumna *combo = cual == 1 ? m_moneda1 : m_moneda2;
    double primera = 0;
    double segunda = 0;
    QString funcion;
    if (!combo->Valor().isEmpty())
        RutinasSarvel::BuscoCotizacionMoneda(combo->Valor(),
                                             m_emision.toString(QStringLiteral("yyyyMMdd")),
                                             primera, segunda, funcion);
    (cual == 1 ? m_cobro.cotizacion1 : m_cobro.cotizacion2) = primera;
    calculo(0, 0, 1);
}

void FRMCobranza::tomoCampos()
{
    m_cobro.efectivoML = m_efectivoML->Valor();
    m_cobro.efectivoME = m_efectivoME->Valor();
    m_cobro.bonoNac = m_bonoNac->Valor();
    m_cobro.bonoProv = m_bonoProv->Valor();
}

void FRMCobranza::calculo(double local, double extranjero, int signo)
{
    tomoCampos();
    m_totales = CobroFacturacion::Calculo(m_cobro, local, extranjero, signo);
    const qint16 d = m_cobro.Decimales();
    m_compro->setText(RutinasGenerales::FormateoNumero(m_cobro.total, d));
    m_cobrado->setText(RutinasGenerales::FormateoNumero(m_totales.cobrado, d));
    m_saldo->setText(RutinasGenerales::FormateoNumero(m_totales.saldo, d));
    QLabel *rotulo = LBLSaldo();
    QPalette saldo = m_saldo->palette();
    QPalette deRotulo = rotulo->palette();
    if (m_totales.Vuelto()) {
        rotulo->setText(QStringLiteral("VUELTO"));
        deRotulo.setColor(QPalette::WindowText, Qt::red);
        saldo.setColor(QPalette::Base, QColor(255, 0, 0));
        saldo.setColor(QPalette::Text, QColor(255, 255, 128));
    } else {
        rotulo->setText(QStringLiteral("SALDO"));
        deRotulo.setColor(QPalette::WindowText, Qt::black);
        saldo = m_saldo->style()->standardPalette();
    }
    rotulo->setPalette(deRotulo);
    m_saldo->setPalette(saldo);
}

void FRMCobranza::propongo(EditNumero *campo, CobroFacturacion::Campo cual)
{
    tomoCampos();
    campo->setValor(CobroFacturacion::Propuesto(m_cobro, cual));
    calculo(0, 0, 1);
}

int FRMCobranza::filaActual() const
{
    const int fila = m_grilla->FilaActual();
    return fila >= 0 && fila < kRenglonesCobro ? fila : -1;
}

void FRMCobranza::muestroLineas()
{
    for (int f = 0; f < kRenglonesCobro; ++f) {
        const RenglonDeCobro &r = MatrizCobros[std::size_t(f)];
        const QString textos[kColumnasCobro] = {r.codigo,
                                                r.nombre,
                                                r.numero,
                                                r.talon,
                                                r.clearing,
                                                r.tarjeta,
                                                r.autorizacion,
                                                r.banco,
                                                r.vencimiento,
                                                r.Vacio() ? QString() : importeCobro(r.local),
                                                r.Vacio() ? QString() : importeCobro(r.extranjero)};
        for (int c = 0; c < kColumnasCobro; ++c)
            m_lineas(f, c) = textos[c];
    }
    m_grilla->Refresco();
}

void FRMCobranza::Edito()
{
    const int fila = filaActual();
    if (fila < 0)
        return;
    editoFila(fila, MatrizCobros[std::size_t(fila)].Vacio());
}

void FRMCobranza::Nuevo()
{
    // A line deleted before leaves its row for the next one; the nine rows are all there is.
    const std::optional<int> fila = CobroFacturacion::FilaNueva(MatrizCobros);
    if (!fila) {
        Dialogos::MsgBox(QStringLiteral("No se pueden ingresar más de 9 cheques o tarjetas."),
                         Dialogos::Icono::Informacion, windowTitle());
        return;
    }
    editoFila(*fila, true);
}

void FRMCobranza::editoFila(int fila, bool nueva)
{
    bool repetido = false;
    // The line as it stood before a change, for a repeated line given up.
    const std::optional<RenglonDeCobro> original =
        nueva ? std::nullopt : std::optional(MatrizCobros[std::size_t(fila)]);
    for (;;) {
        RenglonDeCobro &guardado = MatrizCobros[std::size_t(fila)];
        if (nueva) {
            calculo(0, 0, 1);
            RenglonCobro = CobroFacturacion::RenglonNuevo(m_cobro, m_totales, m_sucursal);
        } else {
            RenglonCobro = guardado;
            RenglonCobro.cotizacion = m_cobro.cotizacion;
            RenglonCobro.sucursal = m_sucursal;
            calculo(guardado.local, guardado.extranjero, -1);
        }
        if (!m_dialogoRenglon(this)) {
            // A repeated line given up is not kept: a new one leaves its row empty, a change
            // brings back the line as it was; a change given up at once keeps the line.
            if (repetido) {
                guardado = original.value_or(RenglonDeCobro{});
                if (original)
                    calculo(guardado.local, guardado.extranjero, 1);
                muestroLineas();
            } else if (!nueva) {
                calculo(guardado.local, guardado.extranjero, 1);
            }
            break;
        }
        guardado = RenglonCobro;
        m_ultima = std::max(m_ultima, fila);
        muestroLineas();
        calculo(guardado.local, guardado.extranjero, 1);
        // The same cheque or coupon twice in one invoice: the line is asked again, whether it
        // came with Enter or with Insert.
        if (!CobroFacturacion::Duplicado(MatrizCobros, fila))
            break;
        Dialogos::MsgBox(QStringLiteral("Cheque o Trajeta Duplicado."), Dialogos::Icono::Critico,
                         windowTitle());
        nueva = false;
        repetido = true;
    }
    m_grilla->setFilaActual(fila);
    RutinasGenerales::DoyFoco(m_grilla->Vista());
}

void FRMCobranza::Elimino()
{
    const int fila = filaActual();
    if (fila < 0 || MatrizCobros[std::size_t(fila)].Vacio())
        return;
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el item ?"),
                         Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    const RenglonDeCobro quitado = std::exchange(MatrizCobros[std::size_t(fila)], {});
    calculo(quitado.local, quitado.extranjero, -1);
    muestroLineas();
}

void FRMCobranza::acepto()
{
    calculo(0, 0, 1);
    if (m_saldoCero == QLatin1String("S")) {
        CobroFacturacion::SaldoEnEfectivo(m_cobro);
        m_efectivoML->setValor(m_cobro.efectivoML);
        calculo(0, 0, 1);
    }
    // Without receipt codes to choose from, the one proposed stands.
    ParametrosTexto[6] = m_codigo->Valor().isEmpty() ? m_codigoPropuesto : m_codigo->Valor();
    ParametrosNumero[0] = m_totales.cobrado;
    ParametrosNumero[1] = m_cobro.efectivoML;
    ParametrosNumero[2] = m_cobro.efectivoME;
    ParametrosNumero[3] =
        CobroFacturacion::BonoEnLocal(m_cobro.bonoNac, m_cobro.cotizacion1, m_cobro.cotizacion);
    ParametrosNumero[4] =
        CobroFacturacion::BonoEnLocal(m_cobro.bonoProv, m_cobro.cotizacion2, m_cobro.cotizacion);
    ParametrosEntero[0] = qint16(m_ultima);
    accept();
}

bool FRMCobranza::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_grilla->Vista() && evento->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(evento)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Edito();
            return true;
        case Qt::Key_Insert:
            Nuevo();
            return true;
        case Qt::Key_Delete:
            Elimino();
            return true;
        default:
            break;
        }
    }
    if (evento->type() == QEvent::MouseButtonDblClick) {
        const std::pair<EditNumero *, CobroFacturacion::Campo> importes[] = {
            {m_efectivoML, CobroFacturacion::Campo::EfectivoML},
            {m_efectivoME, CobroFacturacion::Campo::EfectivoME},
            {m_bonoNac, CobroFacturacion::Campo::BonoNac},
            {m_bonoProv, CobroFacturacion::Campo::BonoProv}};
        for (const auto &[importe, cual] : importes)
            if (objeto == importe) {
                propongo(importe, cual);
                return true;
            }
    }
    return QDialog::eventFilter(objeto, evento);
}

/*
 * Builds the entry dialog for one means of a collection or payment, checks it and hands it back
 * through IntercambioMedio. CodigosMedio reads the permitted codes from two parameter tables, and
 * the chosen code's kind, procedence, class and category drive the rest: reglaDelCodigo opens or
 * closes fields by it, and the controlo methods pick their database checks by it. Leaving a field
 * pads or converts it through eventFilter, and Aceptar repeats those steps before its checks,
 * since its shortcut leaves no field. The handed-over m_medio stays unchanged, so the result
 * starts as its copy. Encontrado becomes true only once that result is written.
 */
#include "FRMOPCarga2.h"

#include "Botonera.h"
#include "Chequeras.h"
#include "ClsFaccred.h"
#include "ClsValor.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablaDeCampos.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace CodigosMedio {

namespace {

// The value codes of one procedence that a means may be: a kind other than "N", a category
// other than "2".
void valoresDe(QList<Codigo> &codigos, const QString &procedencia)
{
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, u"CLAVE,FUNCION"_s, u"SI341"_s);
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        // FUNCION is a fixed-width row, so it is padded to 100 characters before it is cut: a
        // short row then yields blanks at the later offsets. Name at 0 to 14, procedence at 15,
        // kind at 17, class at 45 and 46, numbering slot at 48, category at 50.
        const QString f = rst.Texto(u"FUNCION"_s).leftJustified(100, u' ');
        const QString tipo = f.mid(17, 1).trimmed();
        if (f.mid(15, 1) != procedencia || tipo.isEmpty() || tipo == QLatin1String("N") ||
            f.mid(50, 1) == QLatin1String("2"))
            continue;
        // The key carries the five characters "SI341" before the code, so "SI341CH" gives "CH".
        // The values follow the member order of Codigo, which must not change without this list. A
        // blank slot converts to 0, which sugieroNumero takes as having no numbers to propose.
        codigos.append({rst.Texto(u"CLAVE"_s).mid(5).trimmed(), f.left(15).trimmed(), u"SI34"_s,
                        tipo, procedencia, f.mid(45, 2), f.mid(48, 1).trimmed().toInt(),
                        f.mid(50, 1)});
    }
}

// Appends the voucher codes whose class is one of the two given. Here the class takes two
// characters at 15 and the slot is at 18, unlike the value rows.
void comprobantesDe(QList<Codigo> &codigos, const QString &clase1, const QString &clase2)
{
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, u"CLAVE,FUNCION"_s, u"SI121"_s);
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        const QString f = rst.Texto(u"FUNCION"_s).leftJustified(100, u' ');
        const QString clase = f.mid(15, 2);
        if (clase != clase1 && clase != clase2)
            continue;
        // Vouchers get an empty kind and category and the fixed procedence "P". The empty kind
        // keeps them out of the cheque and card rules, but the procedence alone does not tell them
        // from own values, so controloValorDocumento must test the family "SI12" first.
        codigos.append({rst.Texto(u"CLAVE"_s).mid(5).trimmed(), f.left(15).trimmed(), u"SI12"_s,
                        QString(), u"P"_s, clase, f.mid(18, 1).trimmed().toInt(), QString()});
    }
}

} // namespace

// Values come before vouchers, and codigoElegido stops at the first match, so a code found in both
// tables is treated as a value.
QList<Codigo> DeCobro()
{
    QList<Codigo> codigos;
    valoresDe(codigos, u"C"_s);
    comprobantesDe(codigos, u"FR"_s, u"DC"_s);
    return codigos;
}

// Own values come first, then the received ones if allowed, then the supplier vouchers. With the
// first match winning in codigoElegido, an own code takes precedence over a received one that is
// spelled the same.
QList<Codigo> DePago(bool terceros)
{
    QList<Codigo> codigos;
    valoresDe(codigos, u"P"_s);
    if (terceros)
        valoresDe(codigos, u"C"_s);
    comprobantesDe(codigos, u"DA"_s, u"FD"_s);
    return codigos;
}

} // namespace CodigosMedio

FRMOPCarga2::FRMOPCarga2(QWidget *padre)
    : QDialog(padre), m_aceptar(new QPushButton(u"&Aceptar"_s)),
      m_cancelar(new QPushButton(u"&Cancelar"_s))
{
    setObjectName(u"FRMOPCarga2"_s);
    m_medio = IntercambioMedio::Leo();
    const MedioIntercambio &m = m_medio;
    // Any side other than "P" counts as a collection, an empty one included.
    m_cobro = m.lado != QLatin1String("P");
    setWindowTitle(u"Ingrese el medio de "_s + (m_cobro ? u"Cobro"_s : u"Pago"_s));
    using Campos::Tipo;
    // Shortens the field table below: each field is present in every mode, and length, mask and
    // block are given only where they differ from the defaults. Labels are read as UTF-8 because
    // they hold accents, while names and masks are plain ASCII.
    const auto campo = [](const char *nombre, const char *etiqueta, Tipo tipo = Tipo::Texto,
                          int largo = 0, const char *mascara = "", int bloque = 0) {
        return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                             .etiqueta = QString::fromUtf8(etiqueta),
                             .tipo = tipo,
                             .mascara = QString::fromLatin1(mascara),
                             .largo = largo,
                             .modos = Campos::kSiempre,
                             .bloque = bloque};
    };
    m_campos = std::make_unique<Campos::Tabla>(
        this, std::vector<Campos::Campo>{
                  campo("COMCodigo", "Código de &Valor", Tipo::Combo),
                  campo("TXTSucursal", "&Sucursal", Tipo::Texto, 4),
                  campo("TXTNumero", "&Número", Tipo::Texto, 8),
                  campo("TXTTalon", "&Talón", Tipo::Texto, 12),
                  campo("COMBanco", "&Banco", Tipo::Combo),
                  campo("TXTVencimiento", "&Vencimiento", Tipo::Fecha),
                  campo("TXTEmision", "&Emisión", Tipo::Fecha),
                  campo("TXTClearing", "C&learing/Cuotas", Tipo::Numero, 0, "#0"),
                  campo("OPTMoneda", "&Moneda", Tipo::Opciones, 0, "", 1),
                  campo("TXTImporteML", "Importe M&L", Tipo::Numero, 0, "##########0.00", 1),
                  campo("TXTImporteME", "Importe M&E", Tipo::Numero, 0, "##########0.00", 1),
                  campo("TXTOrden", "&Orden del cheque", Tipo::Texto, 40, "", 1),
                  campo("TXTFirmante", "&Firmante", Tipo::Texto, 30, "", 1),
                  campo("TXTCuit", "C&UIT Firmante", Tipo::Texto, 15, "", 1),
                  campo("TXTAutorizacion", "&Autorización", Tipo::Texto, 6, "", 1),
                  campo("TXTTarjeta", "Nro. &Tarjeta", Tipo::Texto, 16, "", 1),
              });
    // The order of these items is the contract of moneda and muestroMoneda: index 0 is "L", 1 is
    // "E" and 2, added for payments only, is "B".
    OPTMoneda()->AddItem(u"Local"_s);
    OPTMoneda()->AddItem(u"Extranjera"_s);
    // A payment's own cheque says whom it is to be paid to and may be given in bonds; a
    // collection's value says who signed it. The value's branch of a payment comes from the
    // portfolio, never typed.
    if (m_cobro) {
        m_campos->Oculto(u"TXTOrden"_s);
    } else {
        OPTMoneda()->AddItem(u"Bono"_s);
        m_campos->Oculto(u"TXTFirmante"_s);
        m_campos->Oculto(u"TXTCuit"_s);
        m_campos->Oculto(u"TXTSucursal"_s);
    }
    QHBoxLayout *botones = Botonera(m_aceptar, m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addLayout(botones);

    RutinasGenerales::InicializoFormulario(this);
    TXTImporteML()->setFmtDecDigits(DatosGenerales.DecimalImporte);
    TXTImporteME()->setFmtDecDigits(2);
    TXTClearing()->setFmtDecDigits(0);
    auto *codigo = COMCodigo();
    codigo->ConfiguroColumnas(u";"_s, 0, false, 0);
    m_codigos = m_cobro ? CodigosMedio::DeCobro()
                        : CodigosMedio::DePago(m.barraTerceros != QLatin1String("S"));
    // The combo shows code and name split by the ";" set as column separator, while m_codigos
    // keeps the full data that codigoElegido looks up by code.
    for (const CodigosMedio::Codigo &c : m_codigos)
        codigo->AddItem(c.codigo + u';' + c.nombre);
    RutinasDorsel::CargoComboTablas(*COMBanco(), u"35"_s, 3, 30, QString());
    // A blank first entry stands for no bank; reglaDelCodigo selects index 0 when the code takes
    // none, so the blank has to be inserted again after each reload of the list.
    COMBanco()->insertItem(0, QString());
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, m_cancelar,
                                            Dialogos::Icono::Exclamacion);

    // The lists are filled before the values are set, since a code or bank can only be selected
    // once it is in its combo. The signals are connected further down, so loading the means does
    // not replace the caller's payee with the default one for the currency.
    codigo->setValor(m.codigo);
    TXTNumero()->setText(m.numero);
    TXTTalon()->setText(m.talon);
    TXTVencimiento()->setValor(QDate::fromString(m.vencimiento, u"dd/MM/yyyy"_s));
    muestroMoneda(m.moneda);
    COMBanco()->setValor(m.banco);
    TXTFirmante()->setText(m.firmante);
    TXTCuit()->setText(m.cuitFirmante);
    TXTEmision()->setValor(QDate::fromString(m.emision, u"dd/MM/yyyy"_s));
    TXTSucursal()->setText(m.sucursal);
    TXTAutorizacion()->setText(m.autorizacion);
    TXTTarjeta()->setText(m.tarjeta);
    TXTOrden()->setText(m.orden);
    TXTClearing()->setValor(m.clearing);
    TXTImporteML()->setValor(m.importeML);
    TXTImporteME()->setValor(m.importeME);
    // The code's signal is not connected yet, so the rule is applied once by hand for the code
    // that came with the means.
    reglaDelCodigo();
    connect(codigo, &QComboBox::currentIndexChanged, this, [this] { reglaDelCodigo(); });
    connect(OPTMoneda(), &ListaOpciones::Cambio, this, [this] {
        if (!m_cobro)
            TXTOrden()->setText(moneda() == QLatin1String("B") ? m_medio.ordenBono
                                                               : m_medio.ordenCheque);
    });
    for (QWidget *w : std::initializer_list<QWidget *>{TXTImporteML(), TXTImporteME(), TXTNumero(),
                                                       TXTTalon(), TXTOrden()})
        w->installEventFilter(this);
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    Encontrado = false;
}

FRMOPCarga2::~FRMOPCarga2() = default;

// This and the following accessors find the control by the name given in the constructor's table,
// so name and control type must agree with that entry. Hidden fields are still there: the
// constructor sets the signer's text in a payment too, where the field is not shown.
ComboMultiColumna *FRMOPCarga2::COMCodigo() const
{
    return m_campos->Control<ComboMultiColumna>(u"COMCodigo"_s);
}
QLineEdit *FRMOPCarga2::TXTSucursal() const
{
    return m_campos->Control<QLineEdit>(u"TXTSucursal"_s);
}
QLineEdit *FRMOPCarga2::TXTNumero() const
{
    return m_campos->Control<QLineEdit>(u"TXTNumero"_s);
}
QLineEdit *FRMOPCarga2::TXTTalon() const
{
    return m_campos->Control<QLineEdit>(u"TXTTalon"_s);
}
EditFecha *FRMOPCarga2::TXTVencimiento() const
{
    return m_campos->Control<EditFecha>(u"TXTVencimiento"_s);
}
ListaOpciones *FRMOPCarga2::OPTMoneda() const
{
    return m_campos->Control<ListaOpciones>(u"OPTMoneda"_s);
}
ComboMultiColumna *FRMOPCarga2::COMBanco() const
{
    return m_campos->Control<ComboMultiColumna>(u"COMBanco"_s);
}
EditNumero *FRMOPCarga2::TXTClearing() const
{
    return m_campos->Control<EditNumero>(u"TXTClearing"_s);
}
EditNumero *FRMOPCarga2::TXTImporteML() const
{
    return m_campos->Control<EditNumero>(u"TXTImporteML"_s);
}
EditNumero *FRMOPCarga2::TXTImporteME() const
{
    return m_campos->Control<EditNumero>(u"TXTImporteME"_s);
}
QLineEdit *FRMOPCarga2::TXTFirmante() const
{
    return m_campos->Control<QLineEdit>(u"TXTFirmante"_s);
}
QLineEdit *FRMOPCarga2::TXTCuit() const
{
    return m_campos->Control<QLineEdit>(u"TXTCuit"_s);
}
EditFecha *FRMOPCarga2::TXTEmision() const
{
    return m_campos->Control<EditFecha>(u"TXTEmision"_s);
}
QLineEdit *FRMOPCarga2::TXTAutorizacion() const
{
    return m_campos->Control<QLineEdit>(u"TXTAutorizacion"_s);
}
QLineEdit *FRMOPCarga2::TXTTarjeta() const
{
    return m_campos->Control<QLineEdit>(u"TXTTarjeta"_s);
}
QLineEdit *FRMOPCarga2::TXTOrden() const
{
    return m_campos->Control<QLineEdit>(u"TXTOrden"_s);
}

// Gives the full data of the selected code, or nullptr when the combo holds none of the known
// ones. The pointer goes into m_codigos, which is filled only in the constructor, so it stays
// valid while the dialog lives. Callers that use it without a test rely on Aceptar having tested
// it before.
const CodigosMedio::Codigo *FRMOPCarga2::codigoElegido() const
{
    const QString valor = COMCodigo()->Valor();
    for (const CodigosMedio::Codigo &c : m_codigos)
        if (c.codigo == valor)
            return &c;
    return nullptr;
}

// Selects the option for a currency letter. "B" needs the third item, which only payments have, so
// in a collection it falls back to local, as does an empty or unknown letter.
void FRMOPCarga2::muestroMoneda(const QString &m)
{
    OPTMoneda()->setListIndex(m == QLatin1String("E")                                   ? 1
                              : m == QLatin1String("B") && OPTMoneda()->ListCount() > 2 ? 2
                                                                                        : 0);
}

// The reverse of muestroMoneda; no selection also reads as local.
QString FRMOPCarga2::moneda() const
{
    switch (OPTMoneda()->ListIndex()) {
    case 1:
        return u"E"_s;
    case 2:
        return u"B"_s;
    default:
        return u"L"_s;
    }
}

// Opens and closes the fields according to the chosen code, and runs on each change of it. With no
// code chosen the bank, stub, clearing, signer, card and payee fields are all closed. A card (kind
// "T" of family "SI34") keeps the bank fields and adds authorization and card number; a kind "D"
// closes both groups.
void FRMOPCarga2::reglaDelCodigo()
{
    const CodigosMedio::Codigo *c = codigoElegido();
    // What a value from the portfolio locked is typed again for another code.
    for (QWidget *w : std::initializer_list<QWidget *>{TXTImporteML(), TXTImporteME(), OPTMoneda(),
                                                       TXTEmision(), TXTVencimiento()})
        w->setEnabled(true);
    // An own value is drawn on a bank with a funds account of its own.
    const QString banco = COMBanco()->Valor();
    RutinasDorsel::CargoComboTablas(
        *COMBanco(), u"35"_s, 3, 30,
        c != nullptr && c->procedencia == QLatin1String("P") ? u"BANCOP"_s : QString());
    COMBanco()->insertItem(0, QString());
    // The bank was read before the reload, which rebuilds the list, and is selected again here so
    // that changing between codes does not lose it.
    COMBanco()->setValor(banco);
    // Documents and credit invoices come without a bank, and so without stub or clearing.
    const bool conBanco =
        c != nullptr && c->familia == QLatin1String("SI34") && c->tipo != QLatin1String("D");
    COMBanco()->setEnabled(conBanco);
    TXTTalon()->setEnabled(conBanco);
    TXTClearing()->setEnabled(conBanco);
    TXTFirmante()->setEnabled(conBanco);
    TXTCuit()->setEnabled(conBanco);
    if (!conBanco)
        COMBanco()->setCurrentIndex(0);
    const bool tarjeta = c != nullptr && c->tipo == QLatin1String("T");
    TXTAutorizacion()->setEnabled(tarjeta);
    TXTTarjeta()->setEnabled(tarjeta);
    // Only an own cheque is written to someone's order.
    TXTOrden()->setEnabled(c != nullptr && c->procedencia == QLatin1String("P") &&
                           c->tipo == QLatin1String("C"));
}

// Converts the amount just left into the other currency, but only when it is the amount of the
// selected currency; bonds count as local. At a rate of 1000, 250000 typed in local gives 250 in
// foreign. Typing the foreign amount while local is selected changes nothing, so a manual
// adjustment of the secondary amount is not converted back.
void FRMOPCarga2::dejoImporte(bool local)
{
    // The other currency follows at the document's rate; without a rate it stays as typed.
    const double cotizacion = m_medio.cotizacion;
    if (cotizacion == 0)
        return;
    const QString m = moneda();
    if (local && m != QLatin1String("E"))
        TXTImporteME()->setValor(
            RutinasGenerales::RedondeoDosDecimales(TXTImporteML()->Valor() / cotizacion));
    else if (!local && m == QLatin1String("E"))
        TXTImporteML()->setValor(
            RutinasGenerales::RedondeoImportes(TXTImporteME()->Valor() * cotizacion));
}

// Pads the number to eight digits, "123" becoming "00000123", and then looks it up, filling the
// form from the row found. A number of all zeros is not looked up here, but Aceptar does check it.
void FRMOPCarga2::dejoNumero()
{
    const QString numero = TXTNumero()->text().trimmed();
    if (numero.isEmpty())
        return;
    TXTNumero()->setText(numero.rightJustified(8, u'0'));
    if (TXTNumero()->text() != QLatin1String("00000000") && !controloValorDocumento(true))
        RutinasGenerales::DoyFoco(TXTNumero());
}

// Pads the stub to eight digits. The field takes twelve, and a longer stub such as "123456789" is
// left as it is, because the padding never cuts.
void FRMOPCarga2::dejoTalon()
{
    const QString talon = TXTTalon()->text().trimmed();
    if (!talon.isEmpty())
        TXTTalon()->setText(talon.rightJustified(8, u'0'));
}

// Proposes the next number for the code's class and the document's branch. Slot 0 means the code
// has no numbering, and an empty answer leaves the field alone. Only the last eight characters are
// kept, the width of the field: "000100000123" would give "00000123".
void FRMOPCarga2::sugieroNumero()
{
    const CodigosMedio::Codigo *c = codigoElegido();
    if (c == nullptr || c->casilla == 0)
        return;
    QString clave = u"SI091"_s + c->clase + m_medio.sucursal;
    int casilla = c->casilla;
    const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 0);
    if (!numero.isEmpty())
        TXTNumero()->setText(numero.right(8));
}

// Shows the message, if there is one, and then moves the focus, in that order so the closing
// message box does not take it back. It returns false in every case, so a check can refuse with a
// single return statement.
bool FRMOPCarga2::rehuso(const QString &mensaje, QWidget *foco)
{
    if (!mensaje.isEmpty())
        Dialogos::MsgBox(mensaje, Dialogos::Icono::Informacion, windowTitle());
    RutinasGenerales::DoyFoco(foco);
    return false;
}

// Needs a chosen code, which Aceptar has made sure of. Disabled dates are skipped, since they come
// from a stored row and not from the user. For a document of 15/06/2024 the issue date may go back
// to 21/06/2023 and the due date to 16/04/2024.
bool FRMOPCarga2::controloFechas()
{
    // A value's dates stay near the document's: issued within a year before it, due at most
    // sixty days before it.
    const QDate base = m_medio.base;
    if (TXTEmision()->isEnabled()) {
        const QDate emision = TXTEmision()->Valor();
        if (!emision.isValid() || emision < base.addDays(-360) || emision > base.addDays(1000))
            return rehuso(u"Fecha de Emision Erronea."_s, TXTEmision());
    }
    if (TXTVencimiento()->isEnabled()) {
        const QDate vencimiento = TXTVencimiento()->Valor();
        if (!vencimiento.isValid() || vencimiento < base.addDays(-60) ||
            vencimiento > base.addDays(2000))
            return rehuso(u"Fecha de Vencimiento Erronea."_s, TXTVencimiento());
    }
    const CodigosMedio::Codigo *c = codigoElegido();
    if (!m_cobro && c->procedencia == QLatin1String("P") && c->tipo == QLatin1String("C") &&
        TXTEmision()->isEnabled() && TXTVencimiento()->isEnabled() &&
        TXTVencimiento()->Valor() < TXTEmision()->Valor())
        return rehuso(u"La Fecha de Venciminto es menor a la fecha de Emision."_s,
                      TXTVencimiento());
    return true;
}

// Checks the typed number against the database, by family first and procedence second, and notes
// in m_sucursalValor and m_factura what it found. With lleno it also copies the found row into the
// form. It runs when the number is left and again in Aceptar, whose result depends on the second
// run.
bool FRMOPCarga2::controloValorDocumento(bool lleno)
{
    // Both findings are cleared before any return, so those of an earlier number or code cannot
    // end up in the result.
    m_sucursalValor.clear();
    m_factura.clear();
    const CodigosMedio::Codigo *c = codigoElegido();
    if (c == nullptr)
        return true;
    const QString numero = TXTNumero()->text().trimmed().rightJustified(8, u'0');
    using RutinasBaseDatos::ValorTexto;
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    if (c->familia == QLatin1String("SI12")) {
        // A document of that number already open in the party's current account.
        const QString sentencia =
            m_cobro ? u"SELECT CLIENTE FROM CTACLI WHERE CLIENTE = ? AND CABEZA = ? AND "
                      "CODCABEZA = ? AND APLICADO = '000000000000' AND CODAPLICAD = ?"_s
                    : u"SELECT PROVEEDOR FROM CTAPRO WHERE PROVEEDOR = ? AND CABEZA = ? AND "
                      "CODCABEZA = ? AND APLICADO = '000000000000' AND CODAPLICAD = ?"_s;
        // The document key is the branch followed by the padded number, so branch "0001" and
        // number 123 look for "000100000123". Any row found means the number is taken.
        if (RutinasBaseDatos::AbroRecordset(rst, sentencia,
                                            {ValorTexto(m_medio.parte),
                                             ValorTexto(m_medio.sucursal + numero),
                                             ValorTexto(c->codigo), ValorTexto(c->codigo)},
                                            cn.TipoDeCursor, cn.UbicacionCursor, cn) != 0)
            return rehuso(u"Ya existe un Documento/Factura de Crédito con esa numeración."_s,
                          TXTNumero());
        if (m_medio.claseComprobante == QLatin1String("RR") && c->clase == QLatin1String("FR"))
            return controloFacturaCredito(numero, lleno);
        return true;
    }
    // Own values are not looked up in the portfolio; controloCheque covers own cheques.
    if (c->procedencia == QLatin1String("P"))
        return true;
    const bool existe =
        RutinasBaseDatos::AbroRecordset(
            rst, u"SELECT SUCVALOR FROM VALOR WHERE CODVALOR = ? AND NROVALOR = ?"_s,
            {ValorTexto(c->codigo), ValorTexto(numero)}, cn.TipoDeCursor, cn.UbicacionCursor,
            cn) != 0;
    // A value is received once, whichever branch took it.
    if (m_cobro)
        return !existe || rehuso(u"El Valor Ya Existe"_s, TXTNumero());
    if (!existe)
        return rehuso(u"El Valor No Existe"_s, TXTNumero());
    // A received value pays only from the portfolio, and brings its own data.
    ClsValor v;
    // The branch comes from the row just found, as the user does not type it in a payment, and
    // completes the key to read the value. Any state other than "C" refuses it as already
    // deposited or handed over.
    v.setConexionActiva(Gestion());
    if (!v.Leer(c->codigo, rst.Texto(u"SUCVALOR"_s), numero) ||
        v.CDE().trimmed() != QLatin1String("C"))
        return rehuso(u"Valor Depositado o Entregado"_s, TXTNumero());
    m_sucursalValor = v.SucValor().trimmed();
    if (lleno) {
        TXTImporteML()->setValor(v.IMPLOCAL());
        TXTImporteME()->setValor(v.IMPEXTR());
        TXTTalon()->setText(v.TALON().trimmed());
        COMBanco()->setValor(v.BANCO().trimmed());
        TXTClearing()->setValor(v.CLEARING().trimmed().toDouble());
        muestroMoneda(v.MONEDA().trimmed());
        TXTAutorizacion()->setText(v.AUTORIZ().trimmed());
        TXTTarjeta()->setText(v.NUMTARJ().trimmed());
        TXTEmision()->setValor(v.Fecha());
        TXTVencimiento()->setValor(v.FVto());
        // The copied data stay locked until another code is chosen and reglaDelCodigo runs. The
        // bank, authorization and card fields are therefore disabled although they hold data,
        // which is why Aceptar also looks at m_sucursalValor before it drops them.
        for (QWidget *w : std::initializer_list<QWidget *>{
                 TXTImporteML(), TXTImporteME(), TXTTalon(), COMBanco(), TXTClearing(), OPTMoneda(),
                 TXTAutorizacion(), TXTTarjeta(), TXTEmision(), TXTVencimiento()})
            w->setEnabled(false);
    }
    return true;
}

// Reached only for a class "FR" code in an "RR" receipt, after the current account check has
// passed. The invoice is looked up by party, branch and number, and must be in state "EMITIDA".
// Only the currency is locked, so amounts and dates can still be changed after the fill.
bool FRMOPCarga2::controloFacturaCredito(const QString &numero, bool lleno)
{
    // A receipt of credit invoices collects one the customer was issued and that still stands;
    // it comes back under the receipt's branch, with the invoice it belongs to.
    ClsFaccred f;
    f.setConexionActiva(Gestion());
    if (!f.Leer(m_medio.parte, m_medio.sucursal + numero) ||
        f.Estado().trimmed() != QLatin1String("EMITIDA"))
        return rehuso(u"Factura de Credito Inexistente o Anulada."_s, TXTNumero());
    m_sucursalValor = m_medio.sucursal;
    m_factura = f.FACTURA().trimmed();
    if (lleno) {
        TXTImporteML()->setValor(f.TOTALML());
        TXTImporteME()->setValor(f.TOTALME());
        muestroMoneda(f.MONEDAORIG().trimmed());
        OPTMoneda()->setEnabled(false);
        TXTEmision()->setValor(f.FECEMISION());
        TXTVencimiento()->setValor(f.FECVENC());
    }
    return true;
}

// Applies to own cheques of a payment and accepts anything else at once. It needs a chosen code,
// as controloFechas does.
bool FRMOPCarga2::controloCheque()
{
    const CodigosMedio::Codigo *c = codigoElegido();
    if (m_cobro || c->procedencia != QLatin1String("P") || c->tipo != QLatin1String("C"))
        return true;
    const QString banco = COMBanco()->Valor().trimmed();
    QString nombre, local, extranjera, funcion;
    if (!banco.isEmpty())
        RutinasSarvel::LeoBanco(banco, nombre, local, extranjera, funcion);
    const QString numero = TXTNumero()->text().trimmed().rightJustified(8, u'0');
    // Encontrado is shared by the whole program and is read here as the outcome of LeoBanco, so no
    // other lookup may be placed between the two. Without a bank the read is skipped and the first
    // test fails before reaching Encontrado.
    if (c->categoria == QLatin1String("3") && !banco.isEmpty() && Encontrado &&
        banco != QLatin1String("000")) {
        // The cheque is checked against the account of its currency; a bond, not being "E", uses
        // the local one. Only the answer Fuera refuses the stub.
        const QString cuenta = (moneda() == QLatin1String("E") ? extranjera : local).trimmed();
        if (Chequeras::Controlo(cuenta, TXTEmision()->Valor(), TXTTalon()->text()) ==
            Chequeras::Encaje::Fuera)
            return rehuso(u"Chequera Inexistente."_s, TXTTalon());
        if (Chequeras::Emitido(cuenta, c->codigo, numero, true))
            return rehuso(u"Nro. de Cheque Duplicado."_s, TXTNumero());
    }
    if (DatosGenerales.NMOD == QLatin1String("FALP") && c->codigo == QLatin1String("CH") &&
        Chequeras::Emitido(local.trimmed(), c->codigo, numero, false))
        return rehuso(u"Nro. de Cheque Duplicado."_s, TXTNumero());
    return true;
}

// Validates in order, stopping at the first failure with the focus on the field at fault: presence
// of data first, then amounts and dates, and the database checks last. Only when all pass is the
// result written and the dialog closed.
void FRMOPCarga2::Aceptar()
{
    // Accept by its shortcut leaves no field: the stub is padded here as its leaving would.
    dejoTalon();
    const CodigosMedio::Codigo *c = codigoElegido();
    if (c == nullptr) {
        RutinasGenerales::DoyFoco(COMCodigo());
        return;
    }
    if (TXTNumero()->text().trimmed().isEmpty()) {
        rehuso(u"Falta ingresar el número de valor"_s, TXTNumero());
        return;
    }
    if (COMBanco()->isEnabled() && COMBanco()->Valor().trimmed().isEmpty()) {
        RutinasGenerales::DoyFoco(COMBanco());
        return;
    }
    if (TXTTalon()->isEnabled() && TXTTalon()->text().trimmed().isEmpty()) {
        rehuso(u"Falta ingresar el número de talón"_s, TXTTalon());
        return;
    }
    // Converts again from the selected currency, as Accept by shortcut may come with the caret
    // still in the amount. It must precede the amount checks, and also controloValorDocumento,
    // whose stored amounts would otherwise be recalculated.
    dejoImporte(moneda() != QLatin1String("E"));
    if (m_cobro) {
        // A collection needs just one amount other than zero, so a negative one passes; a payment
        // below needs a positive amount in the selected currency, unless the class is "FR".
        if (TXTImporteML()->Valor() == 0 && TXTImporteME()->Valor() == 0) {
            RutinasGenerales::DoyFoco(moneda() != QLatin1String("E")
                                          ? static_cast<QWidget *>(TXTImporteML())
                                          : TXTImporteME());
            return;
        }
    } else if (c->clase != QLatin1String("FR")) {
        if (moneda() != QLatin1String("E") && TXTImporteML()->Valor() <= 0) {
            rehuso(u"El importe en ML debe ser mayor a 0"_s, TXTImporteML());
            return;
        }
        if (moneda() == QLatin1String("E") && TXTImporteME()->Valor() <= 0) {
            rehuso(u"El importe en ME debe ser mayor a 0"_s, TXTImporteME());
            return;
        }
    }
    if (!controloFechas())
        return;
    // A received value of the tax-id category says who signed it.
    if (DatosGenerales.PAIS.trimmed().isEmpty() && !TXTCuit()->isHidden() &&
        TXTCuit()->isEnabled() && c->categoria == QLatin1String("6") &&
        TXTCuit()->text().trimmed().isEmpty()) {
        rehuso(u"No se ha ingresado la C.U.I.T. del Firmante"_s, TXTCuit());
        return;
    }
    // A portfolio value is always filled from its row, even when Accept comes with the caret
    // still in the number; a receipt's credit invoice keeps what was typed.
    if (!controloValorDocumento(!(m_medio.claseComprobante == QLatin1String("RR") &&
                                  c->clase == QLatin1String("FR"))) ||
        !controloCheque())
        return;
    // Starting from the handed-over means lets whatever the form does not edit, such as the rate
    // or the balance, go back to the caller as it came.
    MedioIntercambio r = m_medio;
    const QString numero = TXTNumero()->text().trimmed().rightJustified(8, u'0');
    const QString banco = COMBanco()->isEnabled() || !m_sucursalValor.isEmpty()
                              ? COMBanco()->Valor().trimmed()
                              : QString();
    r.codigo = c->codigo;
    r.numero = numero;
    // Without a bank or a stub, the value's number stands in for the stub, so the field never goes
    // back empty.
    r.talon = banco.isEmpty() || TXTTalon()->text().trimmed().isEmpty()
                  ? numero
                  : TXTTalon()->text().trimmed();
    r.vencimiento = TXTVencimiento()->Valor().toString(u"dd/MM/yyyy"_s);
    r.moneda = moneda();
    r.banco = banco;
    if (!banco.isEmpty()) {
        QString nombre, local, extranjera, fila;
        RutinasSarvel::LeoBanco(banco, nombre, local, extranjera, fila);
        r.nombreBanco = nombre.trimmed();
    } else {
        r.nombreBanco = c->clase == QLatin1String("FR") || c->clase == QLatin1String("FD")
                            ? u"FACTURA CREDITO"_s
                            : u"DOCUMENTO"_s;
    }
    r.tipo = c->tipo;
    r.procedencia = c->procedencia;
    r.familia = c->familia;
    // A signer typed for a value of another kind is no signer of this one.
    r.firmante = TXTFirmante()->isEnabled() ? TXTFirmante()->text().trimmed() : QString();
    r.cuitFirmante = TXTCuit()->isEnabled() ? TXTCuit()->text().trimmed() : QString();
    r.emision = TXTEmision()->Valor().isValid() ? TXTEmision()->Valor().toString(u"dd/MM/yyyy"_s)
                                                : QString();
    r.factura = m_factura;
    // Only an own cheque is written to someone's order.
    r.orden = !m_cobro && c->procedencia == QLatin1String("P") && c->tipo == QLatin1String("C")
                  ? TXTOrden()->text().trimmed()
                  : QString();
    // The branch found by the number check wins. Otherwise a collection returns the typed one
    // padded to four digits, "1" as "0001", or empty if left blank, while a payment keeps the
    // branch it was handed.
    if (!m_sucursalValor.isEmpty()) {
        r.sucursal = m_sucursalValor;
    } else if (m_cobro) {
        const QString sucursal = TXTSucursal()->text().trimmed();
        r.sucursal = sucursal.isEmpty() ? QString() : sucursal.rightJustified(4, u'0');
    }
    r.autorizacion = TXTAutorizacion()->isEnabled() || !m_sucursalValor.isEmpty()
                         ? TXTAutorizacion()->text().trimmed()
                         : QString();
    r.tarjeta = TXTTarjeta()->isEnabled() || !m_sucursalValor.isEmpty()
                    ? TXTTarjeta()->text().trimmed()
                    : QString();
    r.clearing = TXTClearing()->Valor();
    r.importeML = TXTImporteML()->Valor();
    r.importeME = TXTImporteME()->Valor();
    // The means is written before accept, so it is ready when the caller regains control.
    // Encontrado is set after every check, because the lookups made on the way may change it.
    IntercambioMedio::Escribo(r);
    Encontrado = true;
    accept();
}

void FRMOPCarga2::Cancelar()
{
    reject();
}

void FRMOPCarga2::reject()
{
    // However the dialog is left without Accept (Cancel, Escape, its title bar), a check that
    // refused the means may have left Encontrado set: nothing comes back.
    Encontrado = false;
    QDialog::reject();
}

// Watches the amounts, number, stub and payee. Focus events are acted on and still passed on to
// the control, while a handled double click returns true, so the control does not also select the
// word under it.
bool FRMOPCarga2::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusOut &&
        (objeto == TXTImporteML() || objeto == TXTImporteME()))
        dejoImporte(objeto == TXTImporteML());
    if (evento->type() == QEvent::FocusOut && objeto == TXTTalon())
        dejoTalon();
    // The number is read as the user leaves it, not as the dialog hides or a message opens.
    if (evento->type() == QEvent::FocusOut && objeto == TXTNumero() && isVisible() &&
        QApplication::focusWidget() != m_cancelar) {
        // By the time the focus-out event arrives, focusWidget() already names the control that
        // gains the focus, which is how the condition above lets the user reach Cancel without a
        // lookup. A change of window or a context menu is ruled out here by its reason.
        const Qt::FocusReason razon = static_cast<const QFocusEvent *>(evento)->reason();
        if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
            dejoNumero();
    }
    if (evento->type() == QEvent::MouseButtonDblClick) {
        // An amount proposes what is still to be assigned, and the field after it follows.
        if (objeto == TXTImporteML()) {
            TXTImporteML()->setValor(m_medio.saldo);
            dejoImporte(true);
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
        if (objeto == TXTImporteME()) {
            // The balance is in local currency, so it is divided by the rate: 50000 at 1000
            // proposes 50. Without a rate the amount stays as typed and only the focus moves on.
            if (m_medio.cotizacion != 0)
                TXTImporteME()->setValor(
                    RutinasGenerales::RedondeoDosDecimales(m_medio.saldo / m_medio.cotizacion));
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
        if (objeto == TXTTalon()) {
            TXTTalon()->setText(TXTNumero()->text().trimmed());
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
        if (objeto == TXTNumero()) {
            sugieroNumero();
            return true;
        }
        if (objeto == TXTOrden()) {
            // The supplier's name, its bonds' payee and its cheques' payee in turn.
            const QString ordenes[] = {m_medio.nombreParte, m_medio.ordenBono, m_medio.ordenCheque};
            // The counter lasts as long as the dialog, so the fourth double click shows the first
            // name again, whatever was typed in between.
            TXTOrden()->setText(ordenes[m_ordenes++ % 3]);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Keys that the shared entry routine does not take go on to QDialog, whose handling of Escape ends
// in reject.
void FRMOPCarga2::keyPressEvent(QKeyEvent *evento)
{
    if (!RutinasGenerales::TeclaDeCarga(this, evento, [this] { Cancelar(); }))
        QDialog::keyPressEvent(evento);
}

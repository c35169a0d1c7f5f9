/*
 * Loads one line of a receipt from the shared parameter arrays into a dialog, checks it on accept
 * and writes it back to the same arrays, with Encontrado telling the caller whether to read them.
 * The constructor builds the controls from a field table, fills the code list and copies the line
 * in. reglaDelCodigo then opens or closes the bank and card fields for the chosen code, and
 * dejoImporte keeps the two currencies in step. Aceptar writes to the arrays after its last check
 * has passed, so a refused or cancelled entry leaves the caller's line as it was.
 */
#include "FRMOPCarga2.h"

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablaDeCampos.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"
#include "TablasFilas.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace MediosCobro {

// Reads both code tables by fixed character positions of FUNCION and returns value codes first,
// voucher codes after them. If a table does not open, or has no rows, its loop adds nothing, so
// the list may come back empty.
QList<Codigo> CodigosDeCobro()
{
    QList<Codigo> codigos;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, u"CLAVE,FUNCION"_s, u"SI341"_s);
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        // Padding to 100 makes a short record read as blanks at the later positions; a longer one
        // is not cut. The name is in the first 15 characters, the procedence at 15, the kind at
        // 17.
        const QString f = rst.Texto(u"FUNCION"_s).leftJustified(100, u' ');
        const QString tipo = f.mid(17, 1).trimmed();
        if (f.mid(15, 1) != QLatin1String("C") || tipo.isEmpty() || tipo == QLatin1String("N") ||
            f.mid(50, 1) == QLatin1String("2"))
            continue;
        // CLAVE starts with the five characters of the table prefix, so a key SI341CH gives the
        // code CH.
        codigos.append({rst.Texto(u"CLAVE"_s).mid(5).trimmed(), f.left(15).trimmed(), u"SI34"_s,
                        tipo, u"C"_s});
    }
    Recordset comprobantes;
    RutinasPemrin::AbroFilasTablas(comprobantes, u"CLAVE,FUNCION"_s, u"SI121"_s);
    for (; comprobantes.Abierto() && !comprobantes.Eof(); comprobantes.MoveNext()) {
        const QString f = comprobantes.Texto(u"FUNCION"_s).leftJustified(100, u' ');
        const QString clase = f.mid(15, 2);
        if (clase != QLatin1String("FR") && clase != QLatin1String("DC"))
            continue;
        codigos.append({comprobantes.Texto(u"CLAVE"_s).mid(5).trimmed(), f.left(15).trimmed(),
                        u"SI12"_s, QString(), u"P"_s});
    }
    return codigos;
}

} // namespace MediosCobro

FRMOPCarga2::FRMOPCarga2(QWidget *padre)
    : QDialog(padre), m_aceptar(new QPushButton(u"&Aceptar"_s)),
      m_cancelar(new QPushButton(u"&Cancelar"_s))
{
    setObjectName(u"FRMOPCarga2"_s);
    const auto &t = RutinasGenerales::ParametrosTexto;
    const auto &n = RutinasGenerales::ParametrosNumero;
    m_cobro = t[20].trimmed() == QLatin1String("C");
    setWindowTitle(u"Ingrese el medio de "_s + (m_cobro ? u"Cobro"_s : u"Pago"_s));
    using Campos::Tipo;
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
                  campo("TXTFirmante", "&Firmante", Tipo::Texto, 30, "", 1),
                  campo("TXTCuit", "C&UIT Firmante", Tipo::Texto, 15, "", 1),
                  campo("TXTAutorizacion", "&Autorización", Tipo::Texto, 6, "", 1),
                  campo("TXTTarjeta", "Nro. &Tarjeta", Tipo::Texto, 16, "", 1),
              });
    OPTMoneda()->AddItem(u"Local"_s);
    OPTMoneda()->AddItem(u"Extranjera"_s);
    m_aceptar->setObjectName(u"CMDAceptar"_s);
    m_cancelar->setObjectName(u"CMDCancelar"_s);
    // Enter moves to the next control in keyPressEvent; an auto-default button of a QDialog would
    // take that key as a click.
    m_aceptar->setAutoDefault(false);
    m_cancelar->setAutoDefault(false);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_aceptar);
    botones->addWidget(m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addLayout(botones);

    RutinasGenerales::InicializoFormulario(this);
    TXTImporteML()->setFmtDecDigits(DatosGenerales.DecimalImporte);
    TXTImporteME()->setFmtDecDigits(2);
    TXTClearing()->setFmtDecDigits(0);
    auto *codigo = COMCodigo();
    codigo->ConfiguroColumnas(u";"_s, 0, false, 0);
    if (m_cobro)
        m_codigos = MediosCobro::CodigosDeCobro();
    for (const MediosCobro::Codigo &c : m_codigos)
        codigo->AddItem(c.codigo + u';' + c.nombre);
    RutinasDorsel::CargoComboTablas(*COMBanco(), u"35"_s, 3, 30, QString());
    // Row 0 is the blank bank that reglaDelCodigo goes back to, so it is put in after the list is
    // loaded and must stay first.
    COMBanco()->insertItem(0, QString());
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, m_cancelar);

    // The line comes in with the indexes Aceptar writes it back with, so an accepted line can be
    // opened again. The code can be selected now because its rows are already in the combo.
    codigo->setValor(t[0].trimmed());
    TXTNumero()->setText(t[1].trimmed());
    TXTTalon()->setText(t[2].trimmed());
    TXTVencimiento()->setValor(QDate::fromString(t[3].trimmed(), u"dd/MM/yyyy"_s));
    OPTMoneda()->setListIndex(t[4].trimmed() == QLatin1String("E") ? 1 : 0);
    COMBanco()->setValor(t[5].trimmed());
    TXTFirmante()->setText(t[10].trimmed());
    TXTCuit()->setText(t[11].trimmed());
    TXTEmision()->setValor(QDate::fromString(t[12].trimmed(), u"dd/MM/yyyy"_s));
    TXTSucursal()->setText(t[22].trimmed());
    TXTAutorizacion()->setText(t[25].trimmed());
    TXTTarjeta()->setText(t[26].trimmed());
    TXTClearing()->setValor(n[0]);
    TXTImporteML()->setValor(n[1]);
    TXTImporteME()->setValor(n[2]);
    m_saldo = n[19];
    m_cotizacion = n[20];
    // Called by hand once, since the connection is made after the fields are filled. It has to
    // follow the bank's setValor, because a code without a bank must end on the blank row even if
    // the line brought a bank in.
    reglaDelCodigo();
    connect(codigo, &QComboBox::currentIndexChanged, this, [this] { reglaDelCodigo(); });
    for (QWidget *w : std::initializer_list<QWidget *>{TXTImporteML(), TXTImporteME()})
        w->installEventFilter(this);
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    // Set last, so that closing the dialog in a way other than Aceptar is read as no answer,
    // whatever a lookup during loading left in the flag.
    Encontrado = false;
}

// Defined here and not in the header, where Campos::Tabla is only declared: unique_ptr needs the
// complete type to delete it.
FRMOPCarga2::~FRMOPCarga2() = default;

// This and the following accessors find a control by its name in the field table; the type asked
// for has to match the Tipo given there, for instance Combo with ComboMultiColumna and Fecha with
// EditFecha.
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

// Returns a pointer into m_codigos, or null when the combo's value matches no row. It stays valid
// because the list is filled in the constructor and not changed afterwards.
const MediosCobro::Codigo *FRMOPCarga2::codigoElegido() const
{
    const QString valor = COMCodigo()->Valor();
    for (const MediosCobro::Codigo &c : m_codigos)
        if (c.codigo == valor)
            return &c;
    return nullptr;
}

// Runs at loading and at each change of code. A code of family SI34 with kind T opens the bank and
// the card fields, kind D closes both, and an SI12 code, whose kind is empty, closes both too.
void FRMOPCarga2::reglaDelCodigo()
{
    const MediosCobro::Codigo *c = codigoElegido();
    // Documents and credit invoices come without a bank.
    const bool conBanco =
        c != nullptr && c->familia == QLatin1String("SI34") && c->tipo != QLatin1String("D");
    COMBanco()->setEnabled(conBanco);
    if (!conBanco)
        COMBanco()->setCurrentIndex(0);
    const bool tarjeta = c != nullptr && c->tipo == QLatin1String("T");
    TXTAutorizacion()->setEnabled(tarjeta);
    TXTTarjeta()->setEnabled(tarjeta);
}

// Converts only from the currency selected in OPTMoneda, so an amount typed in the other one does
// not overwrite it. At a rate of 1000, a local 2500 gives 2.50 foreign; with foreign selected,
// 2.50 gives 2500 local.
void FRMOPCarga2::dejoImporte(bool local)
{
    // The other currency follows at the receipt's rate; without a rate it stays as typed.
    if (m_cotizacion == 0)
        return;
    if (local && OPTMoneda()->ListIndex() == 0)
        TXTImporteME()->setValor(
            RutinasGenerales::RedondeoDosDecimales(TXTImporteML()->Valor() / m_cotizacion));
    else if (!local && OPTMoneda()->ListIndex() == 1)
        TXTImporteML()->setValor(
            RutinasGenerales::RedondeoImportes(TXTImporteME()->Valor() * m_cotizacion));
}

void FRMOPCarga2::Aceptar()
{
    const MediosCobro::Codigo *c = codigoElegido();
    if (!m_cobro || c == nullptr) {
        RutinasGenerales::DoyFoco(COMCodigo());
        return;
    }
    if (TXTNumero()->text().trimmed().isEmpty()) {
        RutinasGenerales::DoyFoco(TXTNumero());
        return;
    }
    if (COMBanco()->isEnabled() && COMBanco()->Valor().trimmed().isEmpty()) {
        RutinasGenerales::DoyFoco(COMBanco());
        return;
    }
    if (!TXTVencimiento()->Valor().isValid()) {
        RutinasGenerales::DoyFoco(TXTVencimiento());
        return;
    }
    // Converts again before the zero test, because the currency option may have been changed after
    // the amount was left; the selected currency is then the source.
    dejoImporte(OPTMoneda()->ListIndex() == 0);
    if (TXTImporteML()->Valor() == 0 && TXTImporteME()->Valor() == 0) {
        RutinasGenerales::DoyFoco(OPTMoneda()->ListIndex() == 0
                                      ? static_cast<QWidget *>(TXTImporteML())
                                      : TXTImporteME());
        return;
    }
    auto &t = RutinasGenerales::ParametrosTexto;
    auto &n = RutinasGenerales::ParametrosNumero;
    const QString numero = TXTNumero()->text().trimmed().rightJustified(8, u'0');
    const QString banco = COMBanco()->isEnabled() ? COMBanco()->Valor().trimmed() : QString();
    t[0] = c->codigo;
    t[1] = numero;
    // The stub falls back to the padded number when it is blank or no bank applies: number 123
    // without a stub gives 00000123 in both t[1] and t[2].
    t[2] = banco.isEmpty() || TXTTalon()->text().trimmed().isEmpty() ? numero
                                                                     : TXTTalon()->text().trimmed();
    t[3] = TXTVencimiento()->Valor().toString(u"dd/MM/yyyy"_s);
    t[4] = OPTMoneda()->ListIndex() == 1 ? u"E"_s : u"L"_s;
    t[5] = banco;
    if (!banco.isEmpty()) {
        QString nombre, local, extranjera, fila;
        RutinasSarvel::LeoBanco(banco, nombre, local, extranjera, fila);
        t[6] = nombre.trimmed();
    } else {
        t[6] = c->familia == QLatin1String("SI12") ? u"FACTURA CREDITO"_s : u"DOCUMENTO"_s;
    }
    t[7] = c->tipo;
    t[8] = c->procedencia;
    t[9] = c->familia;
    t[10] = TXTFirmante()->text().trimmed();
    t[11] = TXTCuit()->text().trimmed();
    t[12] = TXTEmision()->Valor().isValid() ? TXTEmision()->Valor().toString(u"dd/MM/yyyy"_s)
                                            : QString();
    t[13].clear();
    const QString sucursal = TXTSucursal()->text().trimmed();
    t[22] = sucursal.isEmpty() ? QString() : sucursal.rightJustified(4, u'0');
    // reglaDelCodigo disables the card fields without clearing them, so text left from an earlier
    // card code is dropped here.
    t[25] = TXTAutorizacion()->isEnabled() ? TXTAutorizacion()->text().trimmed() : QString();
    t[26] = TXTTarjeta()->isEnabled() ? TXTTarjeta()->text().trimmed() : QString();
    n[0] = TXTClearing()->Valor();
    n[1] = TXTImporteML()->Valor();
    n[2] = TXTImporteME()->Valor();
    // Set after LeoBanco, which reports through the same flag, and before accept, which ends the
    // dialog.
    Encontrado = true;
    accept();
}

void FRMOPCarga2::Cancelar()
{
    Encontrado = false;
    reject();
}

bool FRMOPCarga2::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusOut &&
        (objeto == TXTImporteML() || objeto == TXTImporteME()))
        dejoImporte(objeto == TXTImporteML());
    if (evento->type() == QEvent::MouseButtonDblClick && objeto == TXTImporteML()) {
        // A double-click proposes the whole balance received in n[19]. Consuming the event keeps
        // the line edit from selecting a word in the new text.
        TXTImporteML()->setValor(m_saldo);
        dejoImporte(true);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void FRMOPCarga2::keyPressEvent(QKeyEvent *evento)
{
    if (RutinasGenerales::EsEnter(evento)) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    // QDialog would close on Escape by itself; passing through Cancelar also resets Encontrado.
    if (evento->key() == Qt::Key_Escape) {
        Cancelar();
        return;
    }
    QDialog::keyPressEvent(evento);
}

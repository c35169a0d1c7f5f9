/*
 * Turns one side's documents (stock, suppliers or customers) into accounting entries from a form.
 * The constructor takes the side from a letter left in ParametroFormulario, and the row that lados
 * gives for it supplies the title, the default file, the remembered path, the code filter and the
 * period area. The field handlers keep the dependent controls in step with the summary box and the
 * format. Aceptar validates through controlo, normalises the fields, freezes them in a request
 * with Pedido and hands that to CorridaAsientos inside m_corrida, with or without a listing.
 */
#include "FRMAsiento.h"

#include "CamposAsiento.h"
#include "ClicDerecho.h"
#include "CodigosMovimiento.h"
#include "ComboMultiColumna.h"
#include "CorridaEnLote.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "EmpresaActual.h"
#include "ListaDeSeleccion.h"
#include "NumerosYParametros.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "TablasFilas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include <utility>

namespace {

using ExportacionAsientos::Lado;

// Owns nothing: the texts are literals and the area belongs to the global DatosGenerales, so
// returning it by value is cheap and its pointers outlive it.
struct Lados
{
    const char *titulo;
    const char *archivo;   // the default file in the company's folder
    const char *parametro; // the parameter that keeps the last path
    const char *modo;      // the codes' filter
    PeriodoArea *periodo;
};

// The customers' case breaks out to the final return, which also gives the function a result on
// every path. There is no default label, so a compiler that checks enum switches can point out a
// side added later.
Lados lados(Lado lado)
{
    switch (lado) {
    case Lado::Stock:
        return {"Asiento Stock", "ACSTKS.DAT", "00134", "AS", &DatosGenerales.PeriodoStock};
    case Lado::Proveedores:
        return {"Asiento Proveedores", "ACPROV.DAT", "00132", "AP",
                &DatosGenerales.PeriodoProveedores};
    case Lado::Clientes:
        break;
    }
    return {"Asiento Clientes", "ACVTAS.DAT", "00133", "AC", &DatosGenerales.PeriodoClientes};
}

// The comparison is exact: "S" is stock and "P" suppliers, while an empty letter, "C" or a
// lowercase "s" all end as customers.
Lado ladoDe(const QString &letra)
{
    if (letra == QLatin1String("S"))
        return Lado::Stock;
    if (letra == QLatin1String("P"))
        return Lado::Proveedores;
    return Lado::Clientes;
}

// Puts a full width of zeros before the trimmed text and keeps the right end. With width 4, "7"
// becomes "00007" and then "0007", blank gives "0000", and "12345" loses its first digit and gives
// "2345".
QString ceros(const QString &texto, int ancho)
{
    const QString relleno = QString(ancho, QLatin1Char('0')) + texto.trimmed();
    return relleno.right(ancho);
}

} // namespace

bool FRMAsiento::HayCodigos(const QString &letra)
{
    const Lado lado = ladoDe(letra.trimmed());
    // With a match the answer is silent; the box below appears only when the side's filter finds
    // no row.
    if (RutinasDorsel::HayFilasTablas(QStringLiteral("12"), 2,
                                      QString::fromLatin1(lados(lado).modo)))
        return true;
    const char *area = lado == Lado::Stock         ? "Stock"
                       : lado == Lado::Proveedores ? "Proveedores"
                                                   : "Clientes";
    Dialogos::MsgBox(QStringLiteral("No hay códigos de comprobante que generen el asiento de ") +
                         QLatin1String(area) +
                         QStringLiteral(".\n\nEn Opciones > Comprobantes, indique en sus códigos "
                                        "la Generación de Asiento y el Código de su modelo de "
                                        "asiento, que se define en Opciones > Contabilidad, "
                                        "solapa Asientos."),
                     Dialogos::Icono::Informacion, QString::fromUtf8(lados(lado).titulo));
    return false;
}

// m_lado has to stay declared before m_prefijo and m_periodo, because both are initialised through
// it. The exchange empties ParametroFormulario, so the letter serves one window only. m_prefijo is
// a trimmed copy, while m_periodo refers to the global area itself and shows later changes to it.
FRMAsiento::FRMAsiento(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMAsiento"), {}),
      m_lado(ladoDe(std::exchange(ParametroFormulario, QString()))),
      m_prefijo(lados(m_lado).periodo->Prefijo.trimmed()), m_periodo(*lados(m_lado).periodo)
{
    using Campos::Tipo;
    const Lados lado = lados(m_lado);
    setWindowTitle(QString::fromUtf8(lado.titulo));
    // Prefix and typed number share six characters, so the number field takes what the prefix
    // leaves: a prefix of two gives a length of 4, and one of six or more gives 0 instead of a
    // negative length.
    ArmoCampos(
        {CamposPeriodo(),
         {CodigosMovimiento::Campo(QStringLiteral("Código &Movimiento")),
          {.nombre = QStringLiteral("TXTFechaAsiento"),
           .etiqueta = QStringLiteral("Fecha"),
           .tipo = Tipo::Fecha},
          {.nombre = QStringLiteral("TXTNumeroAsiento"),
           .etiqueta = QStringLiteral("&Número"),
           .largo = std::max(0, 6 - int(m_prefijo.size())),
           .alLado = true},
          {.nombre = QStringLiteral("TXTTextoAsiento"),
           .etiqueta = QStringLiteral("&Texto"),
           .largo = 50,
           .celdas = 3},
          {.nombre = QStringLiteral("TXTArchivo"),
           .etiqueta = QStringLiteral("A&rchivo"),
           .celdas = 3},
          {.nombre = QStringLiteral("CMDExaminar"),
           .etiqueta = QStringLiteral("...."),
           .tipo = Tipo::Boton,
           .alLado = true},
          {.nombre = QStringLiteral("COMFormato"),
           .etiqueta = QStringLiteral("F&ormato"),
           .tipo = Tipo::Combo},
          {.nombre = QStringLiteral("COMCondicion"),
           .etiqueta = QStringLiteral("Cond&ición"),
           .tipo = Tipo::Combo,
           .alLado = true},
          {.nombre = QStringLiteral("CHK8888"),
           .etiqueta = QStringLiteral("&Incluir los Comprobantes con Sucursal 8888"),
           .tipo = Tipo::Casilla,
           .celdas = 3},
          {.nombre = QStringLiteral("CHKResumido"),
           .etiqueta = QStringLiteral("A&siento Resumido"),
           .tipo = Tipo::Casilla},
          {.nombre = QStringLiteral("CHKListaAsiento"),
           .etiqueta = QStringLiteral("&Listar Asiento"),
           .tipo = Tipo::Casilla,
           .alLado = true},
          {.nombre = QStringLiteral("CHKFechaAsiento"),
           .etiqueta = QStringLiteral("F&echa del Asiento"),
           .tipo = Tipo::Casilla},
          {.nombre = QStringLiteral("CHKRenumera"),
           .etiqueta = QStringLiteral("&Renumera"),
           .tipo = Tipo::Casilla,
           .alLado = true}},
         CamposAsiento::CamposRenglones(QStringLiteral("Códi&go"), QStringLiteral("Númer&o"))});

    // The controls looked up from here on are the ones ArmoCampos has just built, so none of this
    // can move above that call.
    Campos::Tabla &c = Campos();
    CamposAsiento::PreparoFechas(*this, c, m_cancelar, m_periodo);

    // Uses the same filter string that HayCodigos tests before the window is offered.
    CodigosMovimiento::Cargo(*c.Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")),
                             QString::fromLatin1(lado.modo));
    // Only an exact "S" in the period area starts the box ticked; a blank counts as no.
    c.Control<QCheckBox>(QStringLiteral("CHK8888"))
        ->setChecked(m_periodo.Incluye8888 == QLatin1String("S"));

    auto *formato = c.Control<ComboMultiColumna>(QStringLiteral("COMFormato"));
    CamposAsiento::CargoFormatos(*formato);
    auto *condicion = c.Control<ComboMultiColumna>(QStringLiteral("COMCondicion"));
    // Each item is split at the semicolon into a visible text and a letter. The letter is the
    // combo's value, the one that controlo compares and Pedido reads.
    condicion->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    condicion->setColumnasVisibles(1);
    for (const char *e : {"Generados;G", "No Generados;N", "Ambos;A"})
        condicion->AddItem(QLatin1String(e));
    // Starting from "N" means that the question in controlo about entries already generated comes
    // up only after a deliberate change.
    condicion->setValor(QStringLiteral("N"));

    // The path saved by the last accepted run wins; a blank one falls back to the side's default
    // file. Folder and file name are joined as they are, so DirectorioEmpresaActual must end in a
    // separator.
    const QString ruta =
        RutinasGenerales::LeoParametro(QString::fromLatin1(lado.parametro)).trimmed();
    c.setValor(QStringLiteral("TXTArchivo"),
               ruta.isEmpty() ? DirectorioEmpresaActual + QString::fromLatin1(lado.archivo) : ruta);
    CamposAsiento::MuestroEnteros(c);

    auto *numero = c.Control<EditTexto>(QStringLiteral("TXTNumeroAsiento"));
    AlDobleClic(numero, [this] { ProponoNumero(); });
    // editingFinished comes with Enter and with the loss of focus. Only an empty field is filled,
    // so a number typed by the user stays.
    connect(numero, &EditTexto::editingFinished, this, [this, numero] {
        if (numero->text().trimmed().isEmpty())
            ProponoNumero();
    });
    // Connected after the formats are loaded, so loading them does not run the handler.
    connect(formato, &QComboBox::currentIndexChanged, this, [this] { HabilitoCondicion(); });
    // clicked is emitted for the user's action and not for setChecked, so code that sets this box
    // must call CambioResumido itself.
    connect(c.Control<QCheckBox>(QStringLiteral("CHKResumido")), &QCheckBox::clicked, this,
            [this] { CambioResumido(); });
    connect(c.Control<QPushButton>(QStringLiteral("CMDExaminar")), &QPushButton::clicked, this,
            &FRMAsiento::Examinar);
    // Brings the dependent controls in line with the box before the user touches it, since no
    // click has happened yet.
    CambioResumido();
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMAsiento::Aceptar);
}

// Child widgets are destroyed by the base destructors, when m_prefijo is already gone. A handler
// still connected at that point would run on a partly destroyed window, so the cut has to be made
// in this body.
FRMAsiento::~FRMAsiento()
{
    // The number field loses the focus as the window goes: nothing is proposed then.
    disconnect(Campos().Control(QStringLiteral("TXTNumeroAsiento")), nullptr, this, nullptr);
}

// Needs both the company's setting and a format above 4: with "S", format 5 is direct and format 4
// is not. An empty or non-numeric format converts to 0 and is therefore not direct.
bool FRMAsiento::directo() const
{
    return DatosGenerales.PeriodoFondos.AsientoDirecto == QLatin1String("S") &&
           Campos().Valor(QStringLiteral("COMFormato")).toString().toInt() > 4;
}

// Depends on the format and on the summary box, so both handlers end up here. Disabling does not
// reset the choice, which is why controlo repeats the same two tests before it looks at the
// condition.
void FRMAsiento::HabilitoCondicion()
{
    Campos()
        .Control(QStringLiteral("COMCondicion"))
        ->setEnabled(directo() && !Campos().Valor(QStringLiteral("CHKResumido")).toBool());
}

void FRMAsiento::CambioResumido()
{
    Campos::Tabla &c = Campos();
    const bool resumido = c.Valor(QStringLiteral("CHKResumido")).toBool();
    c.Marco(CamposAsiento::kMarcoRenglones)->setEnabled(resumido);
    auto *fecha = c.Control<QCheckBox>(QStringLiteral("CHKFechaAsiento"));
    // Going to summarised clears the single date; coming back only enables the box again and does
    // not restore an earlier tick.
    if (resumido)
        fecha->setChecked(false);
    fecha->setEnabled(!resumido);
    // Set on each change of mode, replacing whatever the user had chosen. The box stays enabled,
    // so the user can still alter it afterwards.
    c.Control<QCheckBox>(QStringLiteral("CHKRenumera"))->setChecked(!resumido);
    HabilitoCondicion();
}

// Works with the entry date as it stands at the call and passes the prefix apart, because the
// field holds only the part of the number that follows it.
void FRMAsiento::ProponoNumero()
{
    CamposAsiento::ProponoNumero(*Campos().Control<EditTexto>(QStringLiteral("TXTNumeroAsiento")),
                                 Campos().Valor(QStringLiteral("TXTFechaAsiento")).toDate(),
                                 m_prefijo);
}

void FRMAsiento::Examinar()
{
    // The focus moves on only when a file was chosen; a cancelled dialog leaves it where it was.
    if (RutinasGenerales::ElijoArchivo(
            QStringLiteral("A"), *Campos().Control<EditTexto>(QStringLiteral("TXTArchivo")),
            DirectorioEmpresaActual, QStringLiteral("Todos los Dat (*.Dat)")))
        Campos().Control(QStringLiteral("CHKListaAsiento"))->setFocus(Qt::OtherFocusReason);
}

// Gathers the values into an object of its own, so the run works on the fields as they were when
// it was accepted.
CorridaAsientos::Pedido FRMAsiento::Pedido() const
{
    const Campos::Tabla &c = Campos();
    const auto texto = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toString();
    };
    const auto casilla = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toBool();
    };
    CorridaAsientos::Pedido p;
    // An alias of the part nested in p: filling l fills the object that is returned.
    ExportacionAsientos::Pedido &l = p.lectura;
    l.lado = m_lado;
    l.desde = c.Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    l.hasta = c.Valor(QStringLiteral("TXTHastaFecha")).toDate();
    l.codigos =
        CodigosMovimiento::Elegidos(*c.Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")));
    l.resumido = casilla("CHKResumido");
    l.incluyo8888 = casilla("CHK8888");
    const QString condicion = texto("COMCondicion");
    // Only the first letter travels, and an empty combo counts as 'N', which also avoids calling
    // at(0) on an empty text.
    l.condicion = condicion.isEmpty() ? QLatin1Char('N') : condicion.at(0);
    l.titulo = windowTitle();
    p.archivo = texto("TXTArchivo").trimmed();
    p.formato = texto("COMFormato").toInt();
    p.prefijo = m_prefijo;
    // The result has six characters for a prefix of up to six: prefix "12" and a typed "7" give
    // "12" + "0007" = "120007".
    p.numero = m_prefijo + ceros(texto("TXTNumeroAsiento"), 6 - int(m_prefijo.size()));
    p.fechaAsiento = c.Valor(QStringLiteral("TXTFechaAsiento")).toDate();
    p.fechaUnica = casilla("CHKFechaAsiento");
    p.renumera = casilla("CHKRenumera");
    p.texto = texto("TXTTextoAsiento");
    // The three parts have fixed widths of 2, 4 and 8, and a blank part travels as zeros.
    p.codigoRenglones = ceros(texto("TXTCodigoRng"), 2);
    p.sucursalRenglones = ceros(texto("TXTSucRng"), 4);
    p.numeroRenglones = ceros(texto("TXTNumeroRng"), 8);
    // The setting alone, without the format test that directo adds; the format goes separately in
    // p.formato.
    p.asientoDirecto = DatosGenerales.PeriodoFondos.AsientoDirecto == QLatin1String("S");
    return p;
}

bool FRMAsiento::controlo()
{
    const Campos::Tabla &c = Campos();
    // The period is checked first, and the entry's own fields only if it passes, so the user deals
    // with one problem at a time.
    if (!CorridaListado::ControloPeriodo(*this, Fecha(QStringLiteral("TXTDesdeFecha")),
                                         Fecha(QStringLiteral("TXTHastaFecha"))) ||
        !CamposAsiento::ControloAsiento(*this, c, true))
        return false;
    // Asked only in a detailed direct run whose condition is "G" or "A", which take in documents
    // that already have their entry. No is the default answer, and anything but Si sends the user
    // back to the condition field.
    if (directo() && !c.Valor(QStringLiteral("CHKResumido")).toBool() &&
        c.Valor(QStringLiteral("COMCondicion")).toString() != QLatin1String("N") &&
        Dialogos::MsgBox(QStringLiteral("Está seguro que desea volver a generar el asiento para "
                                        "los comprobantes ya generados ?"),
                         Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return CamposAsiento::Enfoco(c, "COMCondicion");
    return true;
}

void FRMAsiento::Aceptar()
{
    if (!controlo())
        return;
    const bool lista = Campos().Valor(QStringLiteral("CHKListaAsiento")).toBool();
    // Giving up the output choice leaves here before the path is saved or a field is rewritten.
    if (lista && !CorridaListado::PidoSalida(*this))
        return;
    const Lados lado = lados(m_lado);
    // Saved before the run starts, so the path is remembered even if the run is then cancelled or
    // fails.
    RutinasGenerales::GraboParametro(QString::fromLatin1(lado.parametro),
                                     Campos().Valor(QStringLiteral("TXTArchivo")).toString());
    if (Campos().Valor(QStringLiteral("TXTNumeroAsiento")).toString().trimmed().isEmpty())
        Campos().setValor(QStringLiteral("TXTNumeroAsiento"), m_prefijo);
    // The voucher reference of a summarised entry is shown as it is written.
    for (const auto &[nombre, ancho] :
         {std::pair{"TXTCodigoRng", 2}, {"TXTSucRng", 4}, {"TXTNumeroRng", 8}})
        Campos().setValor(QLatin1String(nombre),
                          ceros(Campos().Valor(QLatin1String(nombre)).toString(), ancho));
    // Must come after the fields are normalised above. The callbacks below capture p and leyenda
    // by reference, so Corro has to be done with them before Aceptar returns.
    const CorridaAsientos::Pedido p = Pedido();
    const QString leyenda = RutinasDorsel::ArmoLeyendaCodigos(
        *Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")));
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        // Builds a callback that answers whether to go on. Without a pending cancellation it gives
        // true and asks nothing; with one, Si gives false and any other answer gives true. The
        // question is captured by copy because the parameter is gone once pregunto returns.
        const auto pregunto = [&](const QString &pregunta) {
            return [&, pregunta] {
                return !cancelacionPedida() ||
                       Dialogos::MsgBox(pregunta, Dialogos::Icono::Pregunta, windowTitle(),
                                        Dialogos::Botones::SiNo,
                                        Dialogos::Respuesta::No) != Dialogos::Respuesta::Si;
            };
        };
        // The process and the listing have separate questions, both fed by the same cancellation
        // request.
        const ExportacionAsientos::Sigo sigo =
            pregunto(QStringLiteral("Está seguro que desea cancelar el proceso ?"));
        ListadoAsiento::Genero(
            lista, [&] { return CorridaAsientos::FormaListado(p, leyenda); },
            [&](ListadoAsiento *listado) {
                // A null listing means that none was asked for, and the entry is still generated.
                if (listado == nullptr)
                    CorridaAsientos::Ejecuto(p, sigo);
                else
                    CorridaAsientos::Ejecuto(
                        p, sigo, listado,
                        pregunto(QStringLiteral("Está seguro que desea cancelar el listado ?")));
            });
    });
}

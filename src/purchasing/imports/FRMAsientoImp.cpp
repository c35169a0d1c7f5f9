/*
 * Collects the filters, format and entry data for turning import orders into an accounting entry,
 * then runs the generation. The constructor builds the fields and gives them their starting
 * values, and the handlers keep dependent fields in step while the user works. Aceptar is the one
 * path to the run: controlo must pass, then Pedido copies the fields into one parameter object
 * that the generator works from. The prefix read at construction is shared by the field width, the
 * proposed number and the request. Parameter "00141" carries the file name from one accepted run
 * to the next opening of the window.
 */
#include "FRMAsientoImp.h"

#include "CamposAsiento.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "CorridaEnLote.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "EmpresaActual.h"
#include "ListaOpciones.h"
#include "ListadoAsiento.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include <utility>

namespace {

const QString kTitulo = QStringLiteral("Asiento de Ordenes de Importación");
const QString kMarcoAsiento = QStringLiteral("Asiento");

// The stored name wins over the default. A parameter that is missing or holds only blanks trims to
// empty and gives `porDefecto`. Aceptar writes the same parameter, so the code must stay equal in
// both places.
QString nombreArchivo(const QString &porDefecto)
{
    const QString ruta = RutinasGenerales::LeoParametro(QStringLiteral("00141")).trimmed();
    return ruta.isEmpty() ? porDefecto : ruta;
}

} // namespace

// The prefix is trimmed in the initialiser list because ArmoCampos below already needs its length:
// the entry number gets what the prefix leaves of 6 characters. A prefix of 2 gives a length of 4,
// and one of 6 or more gives 0, never a negative length.
FRMAsientoImp::FRMAsientoImp(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMAsientoImp"), kTitulo),
      m_prefijo(DatosGenerales.PeriodoImportaciones.Prefijo.trimmed())
{
    using Campos::Tipo;
    const QString emision = QStringLiteral("Fecha de Emisión");
    const QString estado = QStringLiteral("Estado");
    ArmoCampos(
        {{Campos::DesdeFecha(emision), Campos::HastaFecha(emision)},
         CamposRango(QStringLiteral("TXTNumero0"), QStringLiteral("TXTNumero1"),
                     QStringLiteral("Número"), 8, false),
         {{.nombre = QStringLiteral("COMDesdeEstado"),
           .etiqueta = QStringLiteral("Desde"),
           .tipo = Tipo::Combo,
           .marco = estado},
          {.nombre = QStringLiteral("COMHastaEstado"),
           .etiqueta = QStringLiteral("Hasta"),
           .tipo = Tipo::Combo,
           .alLado = true,
           .marco = estado},
          {.nombre = QStringLiteral("OPTCondicion"),
           .etiqueta = QStringLiteral("&Condición"),
           .tipo = Tipo::Opciones,
           .letras = QStringLiteral("RNA")},
          {.nombre = QStringLiteral("COMFormatoAsiento"),
           .etiqueta = QStringLiteral("&Formato"),
           .tipo = Tipo::Combo},
          {.nombre = QStringLiteral("COMFormato"),
           .etiqueta = QStringLiteral("&Formato"),
           .tipo = Tipo::Combo,
           .alLado = true}},
         {{.nombre = QStringLiteral("TXTNumeroAsiento"),
           .etiqueta = QStringLiteral("&Número"),
           .largo = std::max(0, 6 - int(m_prefijo.size())),
           .marco = kMarcoAsiento},
          {.nombre = QStringLiteral("TXTFechaAsiento"),
           .etiqueta = QStringLiteral("&Fecha"),
           .tipo = Tipo::Fecha,
           .alLado = true,
           .marco = kMarcoAsiento},
          {.nombre = QStringLiteral("TXTTextoAsiento"),
           .etiqueta = QStringLiteral("&Texto"),
           .largo = 50,
           .marco = kMarcoAsiento,
           .celdas = 3},
          {.nombre = QStringLiteral("TXTArchivo"),
           .etiqueta = QStringLiteral("A&rchivo"),
           .marco = kMarcoAsiento,
           .celdas = 3},
          {.nombre = QStringLiteral("CHKResumido"),
           .etiqueta = QStringLiteral("A&siento Resumido"),
           .tipo = Tipo::Casilla,
           .marco = kMarcoAsiento},
          {.nombre = QStringLiteral("CHKRenumera"),
           .etiqueta = QStringLiteral("&Renumera"),
           .tipo = Tipo::Casilla,
           .alLado = true,
           .marco = kMarcoAsiento},
          {.nombre = QStringLiteral("CHKListaAsiento"),
           .etiqueta = QStringLiteral("&Listar Asiento"),
           .tipo = Tipo::Casilla,
           .alLado = true,
           .marco = kMarcoAsiento}},
         CamposAsiento::CamposRenglones(QStringLiteral("Có&digo"), QStringLiteral("&Número"))});

    Campos::Tabla &c = Campos();
    CamposAsiento::PreparoFechas(*this, c, m_cancelar, DatosGenerales.PeriodoImportaciones);

    for (const char *par : {"COMDesdeEstado", "COMHastaEstado"})
        RutinasDorsel::CargoComboTablas(*c.Control<ComboMultiColumna>(QLatin1String(par)),
                                        QStringLiteral("65"), 2, 20, {});
    auto *desdeEstado = c.Control<ComboMultiColumna>(QStringLiteral("COMDesdeEstado"));
    auto *hastaEstado = c.Control<ComboMultiColumna>(QStringLiteral("COMHastaEstado"));
    // The default range spans the whole state table, first row to last: with 5 rows the indexes
    // are 0 and 4. With an empty table both expressions give -1, which selects nothing.
    desdeEstado->setListIndex(desdeEstado->ListCount() > 0 ? 0 : -1);
    hastaEstado->setListIndex(hastaEstado->ListCount() - 1);
    auto *formato = c.Control<ComboMultiColumna>(QStringLiteral("COMFormatoAsiento"));
    RutinasDorsel::CargoComboTablas(*formato, QStringLiteral("57"), 2, 20, {});
    // No format is preselected, so the user has to choose one: controlo refuses a blank format.
    formato->setListIndex(-1);
    // The captions follow the order of the letters "RNA" given to the field above, and Pedido
    // sends the letter, not the caption. Reordering one list without the other would change which
    // orders are picked.
    LlenoOpciones(QStringLiteral("OPTCondicion"),
                  {QStringLiteral("Recepcionadas"), QStringLiteral("No Recepcionadas"),
                   QStringLiteral("Ambas")});
    CamposAsiento::CargoFormatos(*c.Control<ComboMultiColumna>(QStringLiteral("COMFormato")));

    c.setValor(QStringLiteral("TXTArchivo"),
               nombreArchivo(DirectorioEmpresaActual + QStringLiteral("ACIMPO.DAT")));
    CamposAsiento::MuestroEnteros(c);

    auto *numero0 = c.Control<EditTexto>(QStringLiteral("TXTNumero0"));
    auto *numero1 = c.Control<EditTexto>(QStringLiteral("TXTNumero1"));
    CorridaListado::CopioDesde(*this, *numero0, *numero1);
    for (EditTexto *campo : {numero0, numero1})
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            // The shared text is emptied before the lookup opens because FRMConsultaOrdenes reads
            // it as input: a leftover "R" would limit the list to orders that can be received.
            campo->setEnabled(false);
            CodigoConsulta.clear();
            Ventanas::AbroDialogo(this, QStringLiteral("FRMConsultaOrdenes"));
            // The answer is the 12-character key, of which only the order number in the first 8 is
            // wanted: "1234" padded to 8 and followed by sequence "01" gives "1234". The exchange
            // also clears the shared text, so the answer does not reach a later lookup.
            const QString elegido = std::exchange(CodigoConsulta, QString()).left(8).trimmed();
            // The field is enabled before it gets the focus, since Qt gives no keyboard focus to a
            // disabled widget. An empty answer keeps the old text and leaves the focus here; a
            // chosen order moves on to the next control.
            campo->setEnabled(true);
            campo->setFocus(Qt::OtherFocusReason);
            if (!elegido.isEmpty()) {
                campo->setText(elegido);
                RutinasGenerales::PasoSiguienteControl(this);
            }
        });
    AlDobleClic(c.Control(QStringLiteral("TXTNumeroAsiento")), [this] { ProponoNumero(); });

    auto *resumido = c.Control<QCheckBox>(QStringLiteral("CHKResumido"));
    // `clicked` fires on the user's action and not on setChecked, so the starting state is set by
    // hand just below: frame off and renumbering on, matching a summary box that is not ticked.
    connect(resumido, &QCheckBox::clicked, this, [this] { CambioResumido(); });
    c.Marco(CamposAsiento::kMarcoRenglones)->setEnabled(false);
    c.Control<QCheckBox>(QStringLiteral("CHKRenumera"))->setChecked(true);
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMAsientoImp::Aceptar);
}

// Ticking the summary enables the lines frame and clears renumbering; unticking does the reverse.
// This only sets the renumber box at that moment, and the user can still change it afterwards.
void FRMAsientoImp::CambioResumido()
{
    const bool resumido = Campos().Valor(QStringLiteral("CHKResumido")).toBool();
    Campos().Marco(CamposAsiento::kMarcoRenglones)->setEnabled(resumido);
    Campos().Control<QCheckBox>(QStringLiteral("CHKRenumera"))->setChecked(!resumido);
}

void FRMAsientoImp::ProponoNumero()
{
    CamposAsiento::ProponoNumero(*Campos().Control<EditTexto>(QStringLiteral("TXTNumeroAsiento")),
                                 Campos().Valor(QStringLiteral("TXTFechaAsiento")).toDate(),
                                 m_prefijo);
}

// Reads the fields afresh on each call, so a result is a snapshot that later edits do not alter.
// The file name is the only text trimmed here; the others go as the fields give them, and callers
// trim before testing for blank. A version text that is not a number becomes 0 through toInt.
AsientoImportacion::Parametros FRMAsientoImp::Pedido() const
{
    const Campos::Tabla &c = Campos();
    const auto texto = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toString();
    };
    const auto casilla = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toBool();
    };
    AsientoImportacion::Parametros p;
    p.desdeFecha = c.Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    p.hastaFecha = c.Valor(QStringLiteral("TXTHastaFecha")).toDate();
    p.desdeNumero = texto("TXTNumero0");
    p.hastaNumero = texto("TXTNumero1");
    p.desdeEstado = texto("COMDesdeEstado");
    p.hastaEstado = texto("COMHastaEstado");
    p.condicion = c.Letra(QStringLiteral("OPTCondicion"));
    p.formato = texto("COMFormatoAsiento");
    p.version = texto("COMFormato").toInt();
    p.prefijo = m_prefijo;
    p.numeroAsiento = texto("TXTNumeroAsiento");
    p.fechaAsiento = c.Valor(QStringLiteral("TXTFechaAsiento")).toDate();
    p.texto = texto("TXTTextoAsiento");
    p.archivo = texto("TXTArchivo").trimmed();
    p.resumido = casilla("CHKResumido");
    p.renumera = casilla("CHKRenumera");
    p.codigoRng = texto("TXTCodigoRng");
    p.sucRng = texto("TXTSucRng");
    p.numeroRng = texto("TXTNumeroRng");
    return p;
}

// Checks run in order and stop at the first refusal: the period, then the format, then the entry
// data through ControloAsiento. A blank format also puts the focus on its combo.
bool FRMAsientoImp::controlo()
{
    if (!CorridaListado::ControloPeriodo(*this, Fecha(QStringLiteral("TXTDesdeFecha")),
                                         Fecha(QStringLiteral("TXTHastaFecha"))))
        return false;
    if (Pedido().formato.trimmed().isEmpty())
        return CamposAsiento::Enfoco(Campos(), "COMFormatoAsiento");
    return CamposAsiento::ControloAsiento(*this, Campos(), false);
}

void FRMAsientoImp::Aceptar()
{
    if (!controlo())
        return;
    const bool lista = Campos().Valor(QStringLiteral("CHKListaAsiento")).toBool();
    // The output is asked for only when the entry is to be listed. Backing out here ends the
    // action before the file name is stored or anything is generated.
    if (lista && !CorridaListado::PidoSalida(*this))
        return;
    AsientoImportacion::Parametros p = Pedido();
    // Stored before the run, so the name is remembered even if the user cancels the process.
    RutinasGenerales::GraboParametro(QStringLiteral("00141"), p.archivo);
    // With renumbering on, a blank number becomes the bare prefix: prefix "07" gives the number
    // "07". It is written both to the field and to `p`, because `p` was copied before this point
    // and would not see the change.
    if (p.numeroAsiento.trimmed().isEmpty() && p.renumera) {
        Campos().setValor(QStringLiteral("TXTNumeroAsiento"), m_prefijo);
        p.numeroAsiento = m_prefijo;
    }
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        // The question appears only once a cancellation has been requested, because && skips the
        // box otherwise. Answering No, the default, returns false and the generation goes on.
        const auto cancelo = [&] {
            return cancelacionPedida() &&
                   Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el proceso ?"),
                                    Dialogos::Icono::Pregunta, windowTitle(),
                                    Dialogos::Botones::SiNo,
                                    Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
        };
        // The listing's layout is passed as a callable, so it is worked out from `p` only if
        // Genero asks for it. The generator receives the same `p`, including a number filled in
        // above.
        ListadoAsiento::Genero(
            lista, [&] { return AsientoImportacion::FormaListado(p); },
            [&](ListadoAsiento *listado) {
                AsientoImportacion::GeneroAsiento(p, cancelo, listado);
            });
    });
}

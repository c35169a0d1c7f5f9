/*
 * Carries a numbered document from its number to its posting by way of a pending row.
 * NumeroElegido or Numero commits the number together with that row; Registro later claims the row
 * and runs the document's writes in one transaction. ReanudoPendientes picks up the rows whose
 * owner is gone and sends them through Registro, unless the caller brings a resume of its own. The
 * functions share no state but ConexionGestion and the pending row, whose presence decides who may
 * still post the document.
 */
#include "PosteoDocumento.h"

#include "Conexiones.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "RutinasDorselStock.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <algorithm>

namespace PosteoDocumento {

Fin Registro(const Posteo &posteo, ComprobantePendiente *pendiente)
{
    clsConexion &cn = *ConexionGestion;
    bool otroPuesto = false;
    bool queda = false;
    // One real transaction whatever the company's transaction switch says: the document is
    // posted whole or not at all, and its writes need not be waited for one by one. An attempt
    // the server gave up for another workstation's is rolled back and made again from the
    // beginning, its pending row back in place.
    const clsConexion::Entera entera(cn);
    const bool hecho = Transaccion::Reintentando(
        cn, std::max(1, posteo.intentos), [&posteo, pendiente, &cn, &otroPuesto, &queda] {
            // A rolled-back attempt may have left this true, so each attempt starts again from
            // false.
            queda = false;
            // The row is claimed before anything else is written, so a second workstation stops
            // here with no article locked. With `sigue` the claim rewrites the row with its own
            // content, because a deleted row could not be rewritten as the last write.
            const bool tomada =
                pendiente == nullptr ||
                (posteo.sigue ? pendiente->Actualizo(pendiente->Leido(), posteo.titulo)
                              : pendiente->Borro(posteo.titulo));
            if (!tomada) {
                // Tells a row that is gone from a statement that failed: the first ends as
                // PorOtroPuesto, the second as Fallido.
                otroPuesto = pendiente->PorOtroPuesto();
                return false;
            }
            const auto bloqueo = posteo.articulosDeVenta ? RutinasDorsel::BloqueoArticulosDeVenta
                                                         : RutinasDorsel::BloqueoArticulosDistintos;
            // An engine whose transaction holds the whole database locks no rows: the
            // articles are not even gathered for it.
            if (posteo.articulos && !Dialecto::Bloqueando(cn.TipoDeBase).isEmpty() &&
                !bloqueo(posteo.articulos(), cn, posteo.titulo))
                return false;
            // all_of stops at the first writer that returns false, so a writer can count on those
            // before it having succeeded.
            if (!std::all_of(posteo.escritores.begin(), posteo.escritores.end(),
                             [](const std::function<bool()> &escribo) { return escribo(); }))
                return false;
            if (pendiente == nullptr || !posteo.sigue)
                return true;
            const std::optional<ComprobantePendiente::Datos> fila = posteo.sigue();
            queda = fila.has_value();
            return queda ? pendiente->Actualizo(*fila, posteo.titulo)
                         : pendiente->Borro(posteo.titulo);
        });
    if (!hecho)
        return otroPuesto ? Fin::PorOtroPuesto : Fin::Fallido;
    // Done only past the commit: after a rollback the row must remain for the next attempt.
    if (pendiente && !queda)
        pendiente->Suelto();
    if (posteo.registrado)
        posteo.registrado();
    return Fin::Registrado;
}

std::unique_ptr<ComprobantePendiente>
NumeroElegido(const QString &origen,
              const std::function<std::optional<NumeracionSugerida::Eleccion>()> &pido,
              const std::function<void(const QString &)> &asigno,
              const std::function<bool(bool)> &existe,
              const std::function<ComprobantePendiente::Datos()> &fila, const QString &titulo)
{
    auto pendiente = std::make_unique<ComprobantePendiente>(origen);
    if (!pido || !pendiente->Preparo(titulo))
        return nullptr;
    for (;;) {
        std::optional<NumeracionSugerida::Eleccion> elegido = pido();
        if (!elegido || elegido->numero.trimmed().isEmpty()) {
            pendiente->Suelto();
            return nullptr;
        }
        // Set before the number is taken, since `fila` describes the document as it stands inside
        // the transaction.
        asigno(elegido->sucursal.trimmed() + elegido->numero.trimmed());
        using NumeracionSugerida::Toma;
        const Toma toma = NumeracionSugerida::TomoNumero(
            *elegido, [&] { return existe(false); },
            [&] { return pendiente->Escribo(fila(), titulo); });
        if (toma == Toma::Tomado)
            return pendiente;
        if (toma == Toma::Cambiado)
            continue; // told; the dialog suggests again from the row as it now stands
        if (toma == Toma::Duplicado) {
            // Told now that the transaction has let go. The number is used: the counter still
            // rises to it, as the dialog's acceptance would have raised it.
            existe(true);
            // An empty key means no counter row, so there is nothing to raise. The last argument
            // makes a conflict read the row again instead of answering Conflicto.
            if (!elegido->sugerencia.clave.isEmpty())
                NumeracionSugerida::Elevo(elegido->sugerencia, elegido->casilla, elegido->valor,
                                          true);
        }
        // A used number and a failed statement both end here: nothing was committed, so the
        // document's number is blanked and the row let go.
        asigno(QString());
        pendiente->Suelto();
        return nullptr;
    }
}

bool Numero(ComprobantePendiente &pendiente, const std::function<bool()> &tomo,
            const std::function<ComprobantePendiente::Datos()> &fila, const QString &titulo)
{
    bool tomado = false;
    {
        // The chain stops at the first failure, so the commit is reached only with the number
        // taken and its row written. The inner block ends the transaction before the row is let go
        // below.
        Transaccion t(*ConexionGestion);
        tomado = t.Iniciada() && tomo() && pendiente.Escribo(fila(), titulo) && t.commit();
    }
    if (!tomado)
        pendiente.Suelto();
    return tomado;
}

int ReanudoPendientes(const Documento &documento, const Reanudacion &reanudo)
{
    // Used when the caller gives no resume: a row that cannot be read back or whose posting failed
    // stays pending, while one already posted elsewhere counts as settled.
    const Reanudacion porOmision = [&documento](std::unique_ptr<ComprobantePendiente> &fila) {
        const std::optional<Posteo> posteo =
            documento.posteo ? documento.posteo(fila->Leido()) : std::nullopt;
        if (!posteo)
            return Reanudado::Queda;
        switch (Registro(*posteo, fila.get())) {
        case Fin::Registrado:
            return Reanudado::Registrado;
        case Fin::PorOtroPuesto:
            return Reanudado::Resuelto;
        case Fin::Fallido:
            break;
        }
        return Reanudado::Queda;
    };
    QStringList registrados, quedan;
    for (auto &fila : ComprobantePendiente::Huerfanos(documento.origen)) {
        // Copied before the row is handed over: the resume receives the pointer by reference and
        // may move it out, leaving `fila` null.
        const QString numero = fila->Leido().numero;
        switch ((reanudo ? reanudo : porOmision)(fila)) {
        case Reanudado::Registrado:
            registrados << numero;
            break;
        case Reanudado::Queda:
            quedan << numero;
            break;
        // Neither list takes these. Of five rows, two posted, one unreadable, one settled and one
        // taken over give a result of 2 and one number told as pending.
        case Reanudado::Resuelto:
        case Reanudado::Retomado:
            break;
        }
    }
    // `informo` is called even when both lists are empty; the boxes below appear only for a list
    // that holds something.
    if (documento.informo) {
        documento.informo(registrados, quedan);
        return static_cast<int>(registrados.size());
    }
    if (!registrados.isEmpty())
        Dialogos::MsgBox(QStringLiteral("Se registraron %1 comprobantes que habían quedado "
                                        "pendientes.")
                             .arg(registrados.size()),
                         Dialogos::Icono::Informacion, documento.titulo);
    if (!quedan.isEmpty())
        Dialogos::MsgBox(QStringLiteral("Quedan pendientes sin registrar los comprobantes ") +
                             quedan.join(QStringLiteral(", ")) +
                             QStringLiteral(": se reintentan ") + documento.dondeSeReintenta +
                             QLatin1Char('.'),
                         Dialogos::Icono::Exclamacion, documento.titulo);
    return static_cast<int>(registrados.size());
}

} // namespace PosteoDocumento

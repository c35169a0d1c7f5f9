#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <functional>

struct RegistroListado;

// The listings of the card coupons deposited (values of kind "T" in state "D") without their
// window: the financial projection of each coupon's net amount over the dates the card company
// pays its installments, and the listing of the coupons presented within a period with its
// summary per card and number of installments. Every outside value reaches the statements
// bound.
namespace ListadosTarjetas {

struct Pedido
{
    // The presentation listing instead of the projection.
    bool presentacion = false;
    // "E" the foreign amounts (the projection only).
    QString moneda = QStringLiteral("L");
    // The presentation dates; a null date is an open bound.
    QDate desde, hasta;
    QString tarjetaDesde, tarjetaHasta;
    int nivel = 1;
    QDate referencia;
    QString analisis;
    // The presentation listing followed by its totals per card and number of installments.
    bool resumen = false;
};

// The listing's title: "Proyección Financiera" or "Listado de Presentación".
QString Titulo(const Pedido &p);

// How a card company pays the coupons of a value code (its row of the coded table): the
// commission kept, the days to the first payment and between installments, and up to four days
// of the month it pays on (0: none).
struct PlanPago
{
    double comision = 0;
    int primerPago = 0;
    int entreCuotas = 0;
    std::array<int, 4> diasDePago{};
};
PlanPago LeoPlan(const QString &codigoValor);
// The payment dates of the installments of a coupon presented on `presentacion`: the first
// after the days to the first payment, each next one the days between installments after the
// one before, each moved to the first payment day not before it, or to the first one of the
// next month when it is past them all. The plan's days are days whatever unit the analysis
// type's columns count in.
QList<QDate> FechasCuotas(const QDate &presentacion, int cuotas, const PlanPago &plan);

// Prints the listing on the opened output, asking `interrumpo` before each coupon; the output is
// kept when the run reached its end and printed something, else discarded. True when kept.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &interrumpo);

} // namespace ListadosTarjetas

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="km_KH">
<context>
    <name>ButtonPanel</name>
    <message>
        <source>MUTED</source>
        <translation>ស្ងាត់</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>ទុក</translation>
    </message>
    <message>
        <source>Hold card 1</source>
        <translation>ទុកបៀទី 1</translation>
    </message>
    <message>
        <source>HALF</source>
        <translation>ពាក់កណ្ដាល</translation>
    </message>
    <message>
        <source>Double-up with half the win</source>
        <translation>ភ្នាល់ទ្វេនឹងពាក់កណ្ដាលប្រាក់ឈ្នះ</translation>
    </message>
    <message>
        <source>Hold card 2</source>
        <translation>ទុកបៀទី 2</translation>
    </message>
    <message>
        <source>Hold card 3</source>
        <translation>ទុកបៀទី 3</translation>
    </message>
    <message>
        <source>SAME</source>
        <translation>ដដែល</translation>
    </message>
    <message>
        <source>Double-up with the whole win</source>
        <translation>ភ្នាល់ទ្វេនឹងប្រាក់ឈ្នះទាំងអស់</translation>
    </message>
    <message>
        <source>Hold card 4</source>
        <translation>ទុកបៀទី 4</translation>
    </message>
    <message>
        <source>Hold card 5</source>
        <translation>ទុកបៀទី 5</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>ទ្វេ</translation>
    </message>
    <message>
        <source>Double-up with twice the win</source>
        <translation>ភ្នាល់ទ្វេនឹងប្រាក់ឈ្នះទ្វេដង</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ចេញ</translation>
    </message>
    <message>
        <source>Save and quit</source>
        <translation>រក្សាទុក ហើយចាកចេញ</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>ជំនួយ</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>បង្ហាញជំនួយ</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>សំឡេង</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>បើក ឬបិទសំឡេង</translation>
    </message>
    <message>
        <source>TRAINER</source>
        <translation>ហ្វឹកហាត់</translation>
    </message>
    <message>
        <source>RECALL</source>
        <translation>ប្រវត្តិ</translation>
    </message>
    <message>
        <source>Recall the last games</source>
        <translation>មើលល្បែងចុងក្រោយឡើងវិញ</translation>
    </message>
    <message>
        <source>COLLECT</source>
        <translation>យកប្រាក់</translation>
    </message>
    <message>
        <source>Collect the win</source>
        <translation>យកប្រាក់ឈ្នះចូលក្រេឌីត</translation>
    </message>
    <message>
        <source>BET</source>
        <translation>ភ្នាល់</translation>
    </message>
    <message>
        <source>Bet one credit</source>
        <translation>ភ្នាល់មួយក្រេឌីត</translation>
    </message>
    <message>
        <source>BIG</source>
        <translation>ធំ</translation>
    </message>
    <message>
        <source>Guess Big</source>
        <translation>ទាយធំ</translation>
    </message>
    <message>
        <source>DEAL / DRAW</source>
        <translation>ចែក / ដូរ</translation>
    </message>
    <message>
        <source>Deal or draw</source>
        <translation>ចែកបៀ ឬដូរបៀ</translation>
    </message>
    <message>
        <source>SMALL</source>
        <translation>តូច</translation>
    </message>
    <message>
        <source>Guess Small</source>
        <translation>ទាយតូច</translation>
    </message>
    <message>
        <source>COACH</source>
        <translation>គ្រូបង្វឹក</translation>
    </message>
    <message>
        <source>TUTOR</source>
        <translation>គ្រូបង្រៀន</translation>
    </message>
    <message>
        <source>Trainer: off, coach or tutor</source>
        <translation>ហ្វឹកហាត់៖ បិទ គ្រូបង្វឹក ឬគ្រូបង្រៀន</translation>
    </message>
    <message>
        <source>STATS</source>
        <translation>ស្ថិតិ</translation>
    </message>
    <message>
        <source>Statistics of the recorded games</source>
        <translation>ស្ថិតិនៃល្បែងដែលបានកត់ត្រា</translation>
    </message>
    <message>
        <source>NO VOICE</source>
        <translation>គ្មានសំដី</translation>
    </message>
    <message>
        <source>VOICE</source>
        <translation>សំដី</translation>
    </message>
    <message>
        <source>Voice on or off</source>
        <translation>បើក ឬ បិទសំដី</translation>
    </message>
    <message>
        <source>HELD</source>
        <translation>បានទុក</translation>
    </message>
</context>
<context>
    <name>ChartLine</name>
    <message>
        <source>no win</source>
        <translation>មិនឈ្នះ</translation>
    </message>
    <message>
        <source>a paying pair or a joker</source>
        <translation>មួយគូដែលឈ្នះ ឬចូកឃ័រ</translation>
    </message>
    <message>
        <source>two pairs</source>
        <translation>ពីរគូ</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>បីសន្លឹកដូចគ្នា</translation>
    </message>
    <message>
        <source>a straight</source>
        <translation>រត់តគ្នា</translation>
    </message>
    <message>
        <source>a flush</source>
        <translation>ប្រភេទដូចគ្នា</translation>
    </message>
    <message>
        <source>a full house</source>
        <translation>ហ្វូលហៅស៍</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>បួនសន្លឹកដូចគ្នា</translation>
    </message>
    <message>
        <source>a straight flush</source>
        <translation>រត់តគ្នាប្រភេទដូចគ្នា</translation>
    </message>
    <message>
        <source>five of a kind</source>
        <translation>ប្រាំសន្លឹកដូចគ្នា</translation>
    </message>
    <message>
        <source>four jokers</source>
        <translation>ចូកឃ័របួន</translation>
    </message>
    <message>
        <source>five jokers</source>
        <translation>ចូកឃ័រប្រាំ</translation>
    </message>
    <message>
        <source>eights full</source>
        <translation>ហ្វូលហៅស៍លេខ 8</translation>
    </message>
    <message>
        <source> (1 way, %1 high)</source>
        <translation> (1 ផ្លូវ, %1 ខ្ពស់)</translation>
    </message>
    <message>
        <source> (%1 ways, %2 high)</source>
        <translation> (%1 ផ្លូវ, %2 ខ្ពស់)</translation>
    </message>
    <message>
        <source> (1 way)</source>
        <translation> (1 ផ្លូវ)</translation>
    </message>
    <message>
        <source> (%1 ways)</source>
        <translation> (%1 ផ្លូវ)</translation>
    </message>
    <message>
        <source> (%1 high)</source>
        <translation> (%1 ខ្ពស់)</translation>
    </message>
    <message>
        <source>a high card (7 to ace)</source>
        <translation>បៀខ្ពស់មួយ (7 ដល់ A)</translation>
    </message>
    <message>
        <source>a high card (7 to ace) in %1 straights</source>
        <translation>បៀខ្ពស់មួយ (7 ដល់ A) ក្នុងរត់តគ្នា %1</translation>
    </message>
    <message>
        <source>%1 high cards</source>
        <translation>បៀខ្ពស់ %1 សន្លឹក</translation>
    </message>
    <message>
        <source>a pair of eights</source>
        <translation>មួយគូលេខ 8</translation>
    </message>
    <message>
        <source>a high pair (7 to ace)</source>
        <translation>មួយគូខ្ពស់ (7 ដល់ A)</translation>
    </message>
    <message>
        <source>a low pair (2 to 6)</source>
        <translation>មួយគូទាប (2 ដល់ 6)</translation>
    </message>
    <message>
        <source>two pairs with eights</source>
        <translation>ពីរគូមានលេខ 8</translation>
    </message>
    <message>
        <source>three eights</source>
        <translation>លេខ 8 បីសន្លឹក</translation>
    </message>
    <message>
        <source>%1 to a straight flush</source>
        <translation>%1 សន្លឹកឆ្ពោះទៅរត់តគ្នាប្រភេទដូចគ្នា</translation>
    </message>
    <message>
        <source>%1 to a flush</source>
        <translation>%1 សន្លឹកឆ្ពោះទៅប្រភេទដូចគ្នា</translation>
    </message>
    <message>
        <source>%1 to a straight</source>
        <translation>%1 សន្លឹកឆ្ពោះទៅរត់តគ្នា</translation>
    </message>
    <message>
        <source>other cards</source>
        <translation>បៀផ្សេងទៀត</translation>
    </message>
    <message>
        <source>keep all five: %1</source>
        <translation>ទុកទាំងប្រាំ៖ %1</translation>
    </message>
    <message>
        <source>nothing: draw five new cards</source>
        <translation>គ្មាន៖ ដូរបៀថ្មីទាំងប្រាំ</translation>
    </message>
    <message>
        <source>a joker alone</source>
        <translation>ចូកឃ័រមួយតែឯង</translation>
    </message>
    <message>
        <source>%1 jokers alone</source>
        <translation>ចូកឃ័រ %1 តែឯង</translation>
    </message>
</context>
<context>
    <name>ChartPage</name>
    <message>
        <source>&lt;h2&gt;Strategy chart, stake %1&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;តារាងយុទ្ធសាស្ត្រ ភ្នាល់ %1&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Keep the cards of the highest line the hand offers; a joker counts as any card. When two holds share that line, keep the higher cards. A way is a straight the kept cards fit; a high card is 7 to ace.&lt;/p&gt;</source>
        <translation>&lt;p&gt;ទុកបៀនៃជួរខ្ពស់បំផុតដែលដៃនេះមាន; ចូកឃ័ររាប់ជាបៀណាក៏បាន។ បើការទុកពីរយ៉ាងស្ថិតក្នុងជួរតែមួយ ទុកបៀខ្ពស់ជាង។ ផ្លូវ គឺរត់តគ្នាមួយដែលបៀដែលទុកអាចចូលបាន; បៀខ្ពស់ គឺ 7 ដល់ A។&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Return.&lt;/b&gt; Played by this chart, the pay table returns %1 per credit staked at stake %2; the best hold of every hand returns %3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ផលសងវិញ។&lt;/b&gt; បើលេងតាមតារាងនេះ តារាងប្រាក់ឈ្នះសងវិញ %1 ក្នុងមួយក្រេឌីតដែលភ្នាល់ ពេលភ្នាល់ %2; ការទុកបៀល្អបំផុតគ្រប់ដៃ សងវិញ %3។&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CodeDialog</name>
    <message>
        <source>Too many wrong codes: wait %1 s</source>
        <translation>លេខកូដខុសច្រើនដងពេក៖ រង់ចាំ %1 វិនាទី</translation>
    </message>
</context>
<context>
    <name>DrillPage</name>
    <message>
        <source>You kept the best hold.</source>
        <translation>អ្នកបានទុកបៀល្អបំផុត។</translation>
    </message>
    <message>
        <source>The best hold was %1, worth %2 a unit; yours gave up %3.</source>
        <translation>ការទុកល្អបំផុតគឺ %1 មានតម្លៃ %2 ក្នុងមួយឯកតា; ការទុករបស់អ្នកខាត %3។</translation>
    </message>
    <message>
        <source>DRILL: hand %1 of %2, stake %3, for practice: no credit is played</source>
        <translation>ហាត់៖ ដៃទី %1 នៃ %2 ភ្នាល់ %3 សម្រាប់ហាត់ប៉ុណ្ណោះ៖ មិនប្រើក្រេឌីតទេ</translation>
    </message>
    <message>
        <source>1 to 5 keep cards, Enter draws, D or Esc leaves the drill.</source>
        <translation>1 ដល់ 5 ទុកបៀ, Enter ដូរបៀ, D ឬ Esc ចាកចេញពីការហាត់។</translation>
    </message>
    <message>
        <source>%1: it would pay %2. Enter deals the next hand.</source>
        <translation>%1៖ នឹងឈ្នះ %2។ Enter ចែកដៃបន្ទាប់។</translation>
    </message>
    <message>
        <source>This drill: %1 hands, %2 of the best return kept, mistakes: %3.</source>
        <translation>ការហាត់នេះ៖ %1 ដៃ រក្សាបាន %2 នៃផលសងវិញល្អបំផុត កំហុស %3។</translation>
    </message>
    <message>
        <source>HELD</source>
        <translation>ទុក</translation>
    </message>
    <message>
        <source>DRILL</source>
        <translation>ហាត់</translation>
    </message>
    <message>
        <source>No hands to drill yet: with the trainer on, the hands it judges come back here. D or Esc leaves.</source>
        <translation>មិនទាន់មានដៃសម្រាប់ហាត់ទេ៖ ពេលបើកការហ្វឹកហាត់ ដៃដែលវាវាយតម្លៃនឹងមកទីនេះ។ D ឬ Esc ចាកចេញ។</translation>
    </message>
    <message>
        <source>Dealt %1; you kept %2.</source>
        <translation>បានចែក %1; អ្នកបានទុក %2។</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>credit added</source>
        <translation>ក្រេឌីតត្រូវបានបញ្ចូល</translation>
    </message>
    <message>
        <source>run ended</source>
        <translation>ការលេងបានបញ្ចប់</translation>
    </message>
    <message>
        <source>run started</source>
        <translation>ការលេងបានចាប់ផ្ដើម</translation>
    </message>
    <message>
        <source>journal set aside</source>
        <translation>ប្រវត្តិល្បែងត្រូវបានទុកដាច់ដោយឡែក</translation>
    </message>
    <message>
        <source>operator dialog opened</source>
        <translation>ផ្ទាំងប្រតិបត្តិករត្រូវបានបើក</translation>
    </message>
    <message>
        <source>wrong access code</source>
        <translation>លេខកូដចូលខុស</translation>
    </message>
    <message>
        <source>save not written</source>
        <translation>ឯកសាររក្សាទុកមិនអាចសរសេរបាន</translation>
    </message>
    <message>
        <source>save not deleted</source>
        <translation>ឯកសាររក្សាទុកមិនអាចលុបបាន</translation>
    </message>
    <message>
        <source>audit mismatch</source>
        <translation>សវនកម្មមិនត្រូវគ្នា</translation>
    </message>
    <message>
        <source>save changed outside the game</source>
        <translation>ឯកសាររក្សាទុកត្រូវបានកែនៅក្រៅល្បែង</translation>
    </message>
    <message>
        <source>recovery</source>
        <translation>ការស្ដារឡើងវិញ</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>a pair of sevens or better (aces count high), or one joker</source>
        <translation>មួយគូលេខ 7 ឬខ្ពស់ជាង (A រាប់ខ្ពស់ជាងគេ) ឬចូកឃ័រមួយ</translation>
    </message>
    <message>
        <source>two pairs</source>
        <translation>ពីរគូ</translation>
    </message>
    <message>
        <source>three of a kind, or a pair with a joker, or two jokers</source>
        <translation>បីសន្លឹកដូចគ្នា ឬមួយគូនិងចូកឃ័រមួយ ឬចូកឃ័រពីរ</translation>
    </message>
    <message>
        <source>five cards in sequence</source>
        <translation>ប្រាំសន្លឹករត់តគ្នា</translation>
    </message>
    <message>
        <source>five cards of one suit</source>
        <translation>ប្រាំសន្លឹកប្រភេទដូចគ្នា</translation>
    </message>
    <message>
        <source>three of a kind and a pair</source>
        <translation>បីសន្លឹកដូចគ្នា និងមួយគូ</translation>
    </message>
    <message>
        <source>four of a kind, or three jokers and any card</source>
        <translation>បួនសន្លឹកដូចគ្នា ឬចូកឃ័របី និងបៀណាមួយ</translation>
    </message>
    <message>
        <source>four of a kind with a joker, three with two jokers, a pair with three</source>
        <translation>បួនដូចគ្នានិងចូកឃ័រមួយ បីដូចគ្នានិងចូកឃ័រពីរ មួយគូនិងចូកឃ័របី</translation>
    </message>
    <message>
        <source>five jokers</source>
        <translation>ចូកឃ័រប្រាំ</translation>
    </message>
    <message>
        <source>&lt;h2&gt;How to play&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;របៀបលេង&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The joker.&lt;/b&gt; Every position dealt or drawn turns into a joker 1 time in 39. A joker stands for any card.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ចូកឃ័រ។&lt;/b&gt; បៀនីមួយៗដែលចែក ឬដូរ អាចក្លាយជាចូកឃ័រ 1 ដងក្នុង 39។ ចូកឃ័រជំនួសបៀណាក៏បាន។&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The 888 bonus.&lt;/b&gt; A full house of three 8s, with no joker, staked %1 or more, pays a bonus on top: %2 at a stake of %1, %3 at 100 and %4 at 150.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;រង្វាន់ 888។&lt;/b&gt; ហ្វូលហៅស៍ដែលមានលេខ 8 បីសន្លឹក គ្មានចូកឃ័រ ភ្នាល់ពី %1 ឡើងទៅ ទទួលបានរង្វាន់បន្ថែម៖ %2 ពេលភ្នាល់ %1, %3 ពេលភ្នាល់ 100 និង %4 ពេលភ្នាល់ 150។&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;What a guess is worth.&lt;/b&gt; A guess wins 7 times in 13, so a credit risked comes back as %1 on average, and as %2 with the W pool&apos;s tenth of every lost guess. The N pool&apos;s %3 a right guess come only when the amount reaches %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;តម្លៃនៃការទាយមួយដង។&lt;/b&gt; ការទាយត្រូវ 7 ដងក្នុង 13 ដង ដូច្នេះមួយក្រេឌីតដែលភ្នាល់ ត្រឡប់មកវិញជាមធ្យម %1 និង %2 បើរាប់មួយភាគដប់នៃរាល់ការទាយខុស ដែលរង្វាន់សន្សំ W សងវិញ។ រង្វាន់បន្ថែម N %3 ក្នុងមួយការទាយត្រូវ បានមកតែពេលចំនួនភ្នាល់ឡើងដល់ %4 ប៉ុណ្ណោះ។&lt;/p&gt;</translation>
    </message>
    <message>
        <source>a straight and a flush at once, a royal flush of real cards included</source>
        <translation>រត់តគ្នា និងប្រភេទដូចគ្នាក្នុងពេលតែមួយ រួមទាំងរ៉ូយ៉ាល់ហ្វ្លាសនៃបៀពិត</translation>
    </message>
    <message>
        <source>four jokers and any card (never a royal flush of real cards)</source>
        <translation>ចូកឃ័របួន និងបៀណាមួយ (មិនមែនរ៉ូយ៉ាល់ហ្វ្លាសនៃបៀពិតទេ)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your keys: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;គ្រាប់ចុចរបស់អ្នក៖ %1។&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Double-up.&lt;/b&gt; After a win, &lt;b&gt;1&lt;/b&gt; gambles half of it (the other half goes to the credit), &lt;b&gt;3&lt;/b&gt; all of it, &lt;b&gt;5&lt;/b&gt; twice it (the extra comes from the credit). Then guess the next card: &lt;b&gt;Enter&lt;/b&gt; for Small, ace to 7, &lt;b&gt;Space&lt;/b&gt; for Big, 7 to king; a 7 wins both. A right guess doubles the amount at risk. The row of cards shows the last six drawn, and the next card is never one of them.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ភ្នាល់ទ្វេ។&lt;/b&gt; ក្រោយពេលឈ្នះ &lt;b&gt;1&lt;/b&gt; ភ្នាល់ពាក់កណ្ដាលនៃប្រាក់ឈ្នះ (ពាក់កណ្ដាលទៀតចូលក្រេឌីត) &lt;b&gt;3&lt;/b&gt; ភ្នាល់ទាំងអស់ &lt;b&gt;5&lt;/b&gt; ភ្នាល់ទ្វេដង (ចំនួនលើសដកពីក្រេឌីត)។ បន្ទាប់មកទាយបៀសន្លឹកបន្ទាប់៖ &lt;b&gt;Enter&lt;/b&gt; តូច ពី A ដល់ 7 &lt;b&gt;Space&lt;/b&gt; ធំ ពី 7 ដល់ K; លេខ 7 ឈ្នះទាំងពីរ។ ទាយត្រូវ ចំនួនភ្នាល់កើនទ្វេដង។ ជួរបៀបង្ហាញបៀប្រាំមួយសន្លឹកចុងក្រោយដែលបានចេញ ហើយបៀសន្លឹកបន្ទាប់ មិនដែលដូចសន្លឹកណាមួយក្នុងចំណោមនោះទេ។&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The N pool&lt;/b&gt; grows by %1 with every right guess; when the amount at risk reaches %2 it is paid out. It goes back to 0 when a guess is lost or the win is collected. &lt;b&gt;The W pool&lt;/b&gt; takes a tenth of every lost guess and pays out when it holds %3 or more.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;រង្វាន់បន្ថែម N&lt;/b&gt; កើន %1 រាល់ពេលទាយត្រូវ; ពេលចំនួនភ្នាល់ឡើងដល់ %2 វាបើករង្វាន់ឲ្យ។ វាត្រឡប់ទៅ 0 វិញ ពេលទាយខុស ឬពេលយកប្រាក់ឈ្នះ។ &lt;b&gt;រង្វាន់សន្សំ W&lt;/b&gt; យកមួយភាគដប់នៃរាល់ការទាយខុស ហើយបើករង្វាន់ឲ្យពេលវាមាន %3 ឬច្រើនជាងនេះ។&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Return.&lt;/b&gt; Per credit staked, the pay table returns %1 with the machine&apos;s suggested holds (it returns %3 of what is staked) and %2 with the best holds of every hand.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ផលសងវិញ។&lt;/b&gt; ក្នុងមួយក្រេឌីតដែលភ្នាល់ តារាងប្រាក់ឈ្នះសងវិញ %1 បើទុកបៀតាមការណែនាំរបស់ម៉ាស៊ីន (វាសងវិញ %3 នៃអ្វីដែលបានភ្នាល់) និង %2 បើទុកបៀល្អបំផុតគ្រប់ដៃ។&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Space&lt;/b&gt; adds a credit to the stake (up to 150; at 150 or with the last credit it deals). &lt;b&gt;Enter&lt;/b&gt; deals, then draws; after a hand it stakes the last stake again. &lt;b&gt;1&lt;/b&gt; to &lt;b&gt;5&lt;/b&gt; keep or release a card: the machine suggests what to keep. &lt;b&gt;Backspace&lt;/b&gt; takes a win into the credit; press it again to count faster. &lt;b&gt;Esc&lt;/b&gt; saves the credit and quits. &lt;b&gt;F1&lt;/b&gt; shows this page, and again the strategy chart; Left and Right turn their pages, any other key or a click closes them. &lt;b&gt;F11&lt;/b&gt; switches fullscreen, &lt;b&gt;M&lt;/b&gt; the sound, &lt;b&gt;T&lt;/b&gt; the trainer (the best hold of each hand dealt, and what your own holds cost). &lt;b&gt;D&lt;/b&gt; opens the drill between hands: your costliest hands dealt again, for practice. &lt;b&gt;S&lt;/b&gt; shows the statistics of the recorded games against the exact figures. &lt;b&gt;F2&lt;/b&gt; shows the operator&apos;s records: Left and Right step through a recorded game as it was played, Up and Down go to another game, then to the meters and the event log. &lt;b&gt;F10&lt;/b&gt; is the operator&apos;s credit dialog. The buttons under the screen are the same keys (BET is Space, DEAL / DRAW Enter, COLLECT Backspace), lit while they can act; a click on a card keeps or releases it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Space&lt;/b&gt; បន្ថែមមួយក្រេឌីតទៅភ្នាល់ (រហូតដល់ 150; ពេលដល់ 150 ឬពេលដាក់ក្រេឌីតចុងក្រោយ វាចែកបៀ)។ &lt;b&gt;Enter&lt;/b&gt; ចែកបៀ រួចដូរបៀ; ក្រោយមួយដៃ វាភ្នាល់ចំនួនមុនម្ដងទៀត។ &lt;b&gt;1&lt;/b&gt; ដល់ &lt;b&gt;5&lt;/b&gt; ទុក ឬលែងបៀមួយសន្លឹក៖ ម៉ាស៊ីនណែនាំបៀដែលគួរទុក។ &lt;b&gt;Backspace&lt;/b&gt; យកប្រាក់ឈ្នះចូលក្រេឌីត; ចុចម្ដងទៀតដើម្បីរាប់លឿនជាងមុន។ &lt;b&gt;Esc&lt;/b&gt; រក្សាទុកក្រេឌីត ហើយចាកចេញ។ &lt;b&gt;F1&lt;/b&gt; បង្ហាញទំព័រនេះ ហើយចុចម្ដងទៀតបង្ហាញតារាងយុទ្ធសាស្ត្រ; Left និង Right បើកទំព័ររបស់វា គ្រាប់ចុចផ្សេងទៀត ឬការចុចកណ្ដុរ បិទវាវិញ។ &lt;b&gt;F11&lt;/b&gt; បិទបើកពេញអេក្រង់ &lt;b&gt;M&lt;/b&gt; បិទបើកសំឡេង &lt;b&gt;T&lt;/b&gt; បិទបើកការហ្វឹកហាត់ (ការទុកបៀល្អបំផុតនៃដៃនីមួយៗដែលបានចែក និងការខាតដែលការទុកបៀរបស់អ្នកបង្កឡើង)។ &lt;b&gt;D&lt;/b&gt; បើកការហាត់នៅចន្លោះដៃ៖ ដៃដែលអ្នកខាតច្រើនជាងគេត្រូវចែកម្ដងទៀត សម្រាប់ហាត់។ &lt;b&gt;S&lt;/b&gt; បង្ហាញស្ថិតិនៃល្បែងដែលបានកត់ត្រា ធៀបនឹងតួលេខពិតប្រាកដ។ &lt;b&gt;F2&lt;/b&gt; បង្ហាញកំណត់ត្រារបស់ប្រតិបត្តិករ៖ Left និង Right ដើរតាមជំហាននៃល្បែងដែលបានកត់ត្រា ដូចដែលវាបានលេង Up និង Down ទៅល្បែងផ្សេង បន្ទាប់មកទៅម៉ែត្រ និងកំណត់ហេតុព្រឹត្តិការណ៍។ &lt;b&gt;F10&lt;/b&gt; ជាប្រអប់បញ្ចូលក្រេឌីតរបស់ប្រតិបត្តិករ។ ប៊ូតុងនៅក្រោមអេក្រង់ គឺជាគ្រាប់ចុចទាំងនោះដដែល (ភ្នាល់ គឺ Space, ចែក / ដូរ គឺ Enter, យកប្រាក់ គឺ Backspace) ហើយភ្លឺនៅពេលដែលវាអាចប្រើបាន; ចុចលើបៀមួយសន្លឹក ដើម្បីទុក ឬលែងវា។&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;C&lt;/b&gt; calms the motion: each card stands in its place at once, and nothing blinks or flashes. The game plays on exactly as before.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;C&lt;/b&gt; បន្ថយចលនា៖ បៀនីមួយៗឈរនៅកន្លែងរបស់វាភ្លាម ហើយគ្មានអ្វីភ្លឹបភ្លែតទេ។ ល្បែងនៅតែលេងដូចមុនទាំងស្រុង។&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Keys of your own.&lt;/b&gt; The keypad&apos;s digits and Enter work as the main ones. In the [keys] section of the player&apos;s settings (~/.config/quibo/player.conf) each key above may be given further keys, and F1, F2, F11, M, V, T, D, S, C, H and B moved, by name: hold1 = Q Keypad7, statistics = G.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;គ្រាប់ចុចផ្ទាល់ខ្លួន។&lt;/b&gt; លេខ និង Enter នៃក្ដារលេខ ធ្វើការដូចគ្រាប់ចុចមេ។ នៅក្នុងផ្នែក [keys] នៃការកំណត់របស់អ្នកលេង (~/.config/quibo/player.conf) គ្រាប់ចុចនីមួយៗខាងលើ អាចមានគ្រាប់ចុចបន្ថែម ហើយ F1, F2, F11, M, V, T, D, S, C, H និង B អាចប្ដូរទៅគ្រាប់ផ្សេង តាមឈ្មោះ៖ hold1 = Q Keypad7, statistics = G។&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;V&lt;/b&gt; turns the voice on or off: it says the cards, the holds, the wins and the guesses as they come, in the language of the lettering where the desktop has a voice for it (the button reads NO VOICE where it has none). &lt;b&gt;Shift&lt;/b&gt; with &lt;b&gt;1&lt;/b&gt; to &lt;b&gt;5&lt;/b&gt; reads a card, &lt;b&gt;H&lt;/b&gt; the whole hand, &lt;b&gt;B&lt;/b&gt; the credit and the stake or the win. A screen reader hears these, and all the voice says, too.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;V&lt;/b&gt; បើក ឬ បិទសំដី៖ វានិយាយពីបៀ ការទុក ការឈ្នះ និងការទាយ ពេលវាកើតឡើង ជាភាសានៃអក្សរ បើកុំព្យូទ័រមានសំឡេងសម្រាប់ភាសានោះ (ប៊ូតុងសរសេរថា គ្មានសំដី បើគ្មាន)។ &lt;b&gt;Shift&lt;/b&gt; ជាមួយ &lt;b&gt;1&lt;/b&gt; ដល់ &lt;b&gt;5&lt;/b&gt; អានបៀមួយ &lt;b&gt;H&lt;/b&gt; អានបៀទាំងដៃ &lt;b&gt;B&lt;/b&gt; អានក្រេឌីត និងភ្នាល់ ឬប្រាក់ឈ្នះ។ កម្មវិធីអានអេក្រង់ក៏ឮទាំងនេះ និងអ្វីៗដែលសំដីនិយាយដែរ។&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>The hand in play is kept: Quibo brings it back as it stands at the next start.</source>
        <translation>ដៃបៀដែលកំពុងលេងត្រូវបានរក្សាទុក៖ Quibo នឹងនាំវាមកវិញដូចដែលវានៅ នៅពេលចាប់ផ្ដើមលើកក្រោយ។</translation>
    </message>
    <message>
        <source>The credit could not be saved to %1: %2.</source>
        <translation>មិនអាចរក្សាទុកក្រេឌីតទៅ %1 បានទេ៖ %2។</translation>
    </message>
    <message>
        <source>The save file %1 could not be deleted: %2.</source>
        <translation>មិនអាចលុបឯកសាររក្សាទុក %1 បានទេ៖ %2។</translation>
    </message>
    <message>
        <source>Quibo&apos;s audit of the game just played does not add up: %1 should be %2 but is %3. The finding is kept in the game history; the game plays on.</source>
        <translation>ការត្រួតពិនិត្យរបស់ Quibo លើល្បែងដែលទើបលេងមិនត្រូវគ្នាទេ៖ %1 គួរតែជា %2 ប៉ុន្តែជា %3។ លទ្ធផលនេះត្រូវបានរក្សាទុកក្នុងប្រវត្តិល្បែង ហើយល្បែងនៅតែបន្ត។</translation>
    </message>
    <message>
        <source>Quibo did not end properly last time. The hand in play at %1 has come back as it stood: stake %2, credit %3. Play it on from there.</source>
        <translation>Quibo មិនបានបិទត្រឹមត្រូវលើកមុនទេ។ ដៃបៀដែលកំពុងលេងនៅម៉ោង %1 បានត្រឡប់មកវិញដូចដែលវានៅ៖ ភ្នាល់ %2 ក្រេឌីត %3។ សូមលេងបន្តពីទីនោះ។</translation>
    </message>
    <message>
        <source>The hand in play when Quibo was closed at %1 has come back: stake %2, credit %3. Play it on from there.</source>
        <translation>ដៃបៀដែលកំពុងលេងនៅពេល Quibo ត្រូវបានបិទនៅម៉ោង %1 បានត្រឡប់មកវិញ៖ ភ្នាល់ %2 ក្រេឌីត %3។ សូមលេងបន្តពីទីនោះ។</translation>
    </message>
    <message>
        <source>Quibo did not end properly last time. The credit of %1 left at %2 is too little to keep, so a new game starts.</source>
        <translation>Quibo មិនបានបិទត្រឹមត្រូវលើកមុនទេ។ ក្រេឌីត %1 ដែលនៅសល់នៅម៉ោង %2 តិចពេកមិនអាចរក្សាទុកបាន ដូច្នេះល្បែងថ្មីចាប់ផ្ដើម។</translation>
    </message>
    <message>
        <source>Quibo did not end properly last time. The credit of %1 left at %2 could not be restored: %3.</source>
        <translation>Quibo មិនបានបិទត្រឹមត្រូវលើកមុនទេ។ ក្រេឌីត %1 ដែលនៅសល់នៅម៉ោង %2 មិនអាចស្ដារវិញបានទេ៖ %3។</translation>
    </message>
    <message>
        <source>Quibo did not end properly last time. The credit of %1 left at %2 has been restored.</source>
        <translation>Quibo មិនបានបិទត្រឹមត្រូវលើកមុនទេ។ ក្រេឌីត %1 ដែលនៅសល់នៅម៉ោង %2 ត្រូវបានស្ដារវិញហើយ។</translation>
    </message>
    <message>
        <source>Quibo did not end properly last time. The hand in play could not be brought back, so its stake went back to the credit. The credit of %1 left at %2 is too little to keep, so a new game starts.</source>
        <translation>Quibo មិនបានបិទត្រឹមត្រូវលើកមុនទេ។ ដៃបៀដែលកំពុងលេងមិនអាចនាំមកវិញបានទេ ដូច្នេះភ្នាល់របស់វាត្រឡប់ទៅក្រេឌីតវិញ។ ក្រេឌីត %1 ដែលនៅសល់នៅម៉ោង %2 តិចពេកមិនអាចរក្សាទុកបាន ដូច្នេះល្បែងថ្មីចាប់ផ្ដើម។</translation>
    </message>
    <message>
        <source>Quibo did not end properly last time. The hand in play could not be brought back, so its stake went back to the credit. The credit of %1 left at %2 could not be restored: %3.</source>
        <translation>Quibo មិនបានបិទត្រឹមត្រូវលើកមុនទេ។ ដៃបៀដែលកំពុងលេងមិនអាចនាំមកវិញបានទេ ដូច្នេះភ្នាល់របស់វាត្រឡប់ទៅក្រេឌីតវិញ។ ក្រេឌីត %1 ដែលនៅសល់នៅម៉ោង %2 មិនអាចស្ដារវិញបានទេ៖ %3។</translation>
    </message>
    <message>
        <source>Quibo did not end properly last time. The hand in play could not be brought back, so its stake went back to the credit. The credit of %1 left at %2 has been restored.</source>
        <translation>Quibo មិនបានបិទត្រឹមត្រូវលើកមុនទេ។ ដៃបៀដែលកំពុងលេងមិនអាចនាំមកវិញបានទេ ដូច្នេះភ្នាល់របស់វាត្រឡប់ទៅក្រេឌីតវិញ។ ក្រេឌីត %1 ដែលនៅសល់នៅម៉ោង %2 ត្រូវបានស្ដារវិញហើយ។</translation>
    </message>
    <message>
        <source>The game history (%1) is in use by another program. The game plays on and keeps its credit as always, but this session&apos;s games are not recorded.</source>
        <translation>ប្រវត្តិល្បែង (%1) កំពុងត្រូវបានប្រើដោយកម្មវិធីផ្សេង។ ល្បែងនៅតែបន្ត និងរក្សាក្រេឌីតដូចសព្វដង ប៉ុន្តែល្បែងនៃវគ្គនេះមិនត្រូវបានកត់ត្រាទេ។</translation>
    </message>
    <message>
        <source>The game history (%1) cannot be opened or written: %2. The game plays on and keeps its credit as always, but this session&apos;s games are not recorded.</source>
        <translation>ប្រវត្តិល្បែង (%1) មិនអាចបើក ឬសរសេរបានទេ៖ %2។ ល្បែងនៅតែបន្ត និងរក្សាក្រេឌីតដូចសព្វដង ប៉ុន្តែល្បែងនៃវគ្គនេះមិនត្រូវបានកត់ត្រាទេ។</translation>
    </message>
    <message>
        <source>The game history (%1) was written by a newer version of Quibo and is left as it is. The game plays on and keeps its credit as always, but this session&apos;s games are not recorded.</source>
        <translation>ប្រវត្តិល្បែង (%1) ត្រូវបានសរសេរដោយកំណែ Quibo ថ្មីជាង ហើយត្រូវទុកដូចដើម។ ល្បែងនៅតែបន្ត និងរក្សាក្រេឌីតដូចសព្វដង ប៉ុន្តែល្បែងនៃវគ្គនេះមិនត្រូវបានកត់ត្រាទេ។</translation>
    </message>
    <message>
        <source>The game history (%1) was not Quibo&apos;s: it was kept as %2 and a new history was started.</source>
        <translation>ប្រវត្តិល្បែង (%1) មិនមែនជារបស់ Quibo ទេ៖ វាត្រូវបានរក្សាទុកជា %2 ហើយប្រវត្តិថ្មីត្រូវបានចាប់ផ្ដើម។</translation>
    </message>
    <message>
        <source>The game history (%1) was damaged: it was kept as %2 and a new history was started.</source>
        <translation>ប្រវត្តិល្បែង (%1) ខូច៖ វាត្រូវបានរក្សាទុកជា %2 ហើយប្រវត្តិថ្មីត្រូវបានចាប់ផ្ដើម។</translation>
    </message>
    <message>
        <source>The game history (%1) is damaged and could not be set aside: %2. The game plays on and keeps its credit as always, but this session&apos;s games are not recorded.</source>
        <translation>ប្រវត្តិល្បែង (%1) ខូច ហើយមិនអាចដាក់ទុកដោយឡែកបានទេ៖ %2។ ល្បែងនៅតែបន្ត និងរក្សាក្រេឌីតដូចសព្វដង ប៉ុន្តែល្បែងនៃវគ្គនេះមិនត្រូវបានកត់ត្រាទេ។</translation>
    </message>
    <message>
        <source>The game history (%1) is in use by another program. The game plays on and keeps its credit as always; Quibo holds on to what it could not record and tries again as you play.</source>
        <translation>ប្រវត្តិល្បែង (%1) កំពុងត្រូវបានប្រើដោយកម្មវិធីផ្សេង។ ល្បែងនៅតែបន្ត និងរក្សាក្រេឌីតដូចសព្វដង ហើយ Quibo រក្សាអ្វីដែលវាមិនអាចកត់ត្រាបាន ហើយព្យាយាមម្ដងទៀតពេលអ្នកលេង។</translation>
    </message>
    <message>
        <source>The game history (%1) cannot be opened or written: %2. The game plays on and keeps its credit as always; Quibo holds on to what it could not record and tries again as you play.</source>
        <translation>ប្រវត្តិល្បែង (%1) មិនអាចបើក ឬសរសេរបានទេ៖ %2។ ល្បែងនៅតែបន្ត និងរក្សាក្រេឌីតដូចសព្វដង ហើយ Quibo រក្សាអ្វីដែលវាមិនអាចកត់ត្រាបាន ហើយព្យាយាមម្ដងទៀតពេលអ្នកលេង។</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); the access code is disabled.</source>
        <translation>%1៖ មិនអាចអានបានទេ (%2); លេខកូដចូលត្រូវបានបិទ។</translation>
    </message>
    <message>
        <source>%1: is a folder, not a file; the access code is disabled.</source>
        <translation>%1៖ ជាថត មិនមែនជាឯកសារទេ; លេខកូដចូលត្រូវបានបិទ។</translation>
    </message>
    <message>
        <source>%1: is not a regular file; the access code is disabled.</source>
        <translation>%1៖ មិនមែនជាឯកសារធម្មតាទេ; លេខកូដចូលត្រូវបានបិទ។</translation>
    </message>
    <message>
        <source>%1: is too long to be a settings file; the access code is disabled.</source>
        <translation>%1៖ វែងពេកសម្រាប់ជាឯកសារការកំណត់; លេខកូដចូលត្រូវបានបិទ។</translation>
    </message>
    <message>
        <source>%1: starts with a byte-order mark (save it as plain text); the access code is disabled.</source>
        <translation>%1៖ ចាប់ផ្ដើមដោយសញ្ញាលំដាប់បៃ (សូមរក្សាទុកជាអត្ថបទធម្មតា); លេខកូដចូលត្រូវបានបិទ។</translation>
    </message>
    <message>
        <source>%1: line %2 is not &apos;key = value&apos;; the access code is disabled.</source>
        <translation>%1៖ បន្ទាត់ទី %2 មិនមែនជា &apos;key = value&apos; ទេ; លេខកូដចូលត្រូវបានបិទ។</translation>
    </message>
    <message>
        <source>%1: line %2: access_code must be 1 to 6 digits; the access code is disabled.</source>
        <translation>%1៖ បន្ទាត់ទី %2៖ access_code ត្រូវតែមានពី 1 ដល់ 6 ខ្ទង់; លេខកូដចូលត្រូវបានបិទ។</translation>
    </message>
    <message>
        <source>%1: line %2: hand_code must be on or off; the access code is disabled.</source>
        <translation>%1៖ បន្ទាត់ទី %2៖ hand_code ត្រូវតែជា on ឬ off; លេខកូដចូលត្រូវបានបិទ។</translation>
    </message>
    <message>
        <source>%1: line %2: unknown setting; the access code is disabled.</source>
        <translation>%1៖ បន្ទាត់ទី %2៖ ការកំណត់ដែលមិនស្គាល់; លេខកូដចូលត្រូវបានបិទ។</translation>
    </message>
    <message>
        <source>%1: sets no access_code; the access code is disabled.</source>
        <translation>%1៖ មិនបានកំណត់ access_code ទេ; លេខកូដចូលត្រូវបានបិទ។</translation>
    </message>
    <message>
        <source>Another Quibo is already playing from the save folder %1. Close it first: only one game at a time may keep its credit there.</source>
        <translation>Quibo មួយទៀតកំពុងលេងពីថតរក្សាទុក %1 រួចហើយ។ សូមបិទវាជាមុនសិន៖ មានតែហ្គេមមួយប៉ុណ្ណោះក្នុងពេលតែមួយ ដែលអាចរក្សាក្រេឌីតរបស់វានៅទីនោះ។</translation>
    </message>
    <message>
        <source>C o n t i n u e  -  P l a y i n g ?</source>
        <translation>បន្តលេងទៀតឬ?</translation>
    </message>
    <message>
        <source> U Lose!!! Quit and Enter Again </source>
        <translation> អ្នកចាញ់!!! ចេញ ហើយចូលលេងម្ដងទៀត </translation>
    </message>
    <message>
        <source> Great!!! Over credit Error, Quit?</source>
        <translation> អស្ចារ្យ!!! ក្រេឌីតលើសកំណត់ ចេញឬ?</translation>
    </message>
    <message>
        <source>N U M B E R   O N L Y</source>
        <translation>តែលេខប៉ុណ្ណោះ</translation>
    </message>
    <message>
        <source>I N C O R R E C T    C O D I N G</source>
        <translation>លេខកូដមិនត្រឹមត្រូវ</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>យល់ព្រម</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>បាទ/ចាស (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>ទេ (&amp;N)</translation>
    </message>
</context>
<context>
    <name>Meters</name>
    <message>
        <source>%1 min</source>
        <translation>%1 នាទី</translation>
    </message>
    <message>
        <source>Wins on 7 better</source>
        <translation>ឈ្នះលើជួរ 7 better</translation>
    </message>
    <message>
        <source>Wins on two pairs</source>
        <translation>ឈ្នះលើជួរ two pairs</translation>
    </message>
    <message>
        <source>Wins on 3 of a kind</source>
        <translation>ឈ្នះលើជួរ 3 of a kind</translation>
    </message>
    <message>
        <source>Wins on straight</source>
        <translation>ឈ្នះលើជួរ straight</translation>
    </message>
    <message>
        <source>Wins on flush</source>
        <translation>ឈ្នះលើជួរ flush</translation>
    </message>
    <message>
        <source>Wins on full house</source>
        <translation>ឈ្នះលើជួរ full house</translation>
    </message>
    <message>
        <source>Wins on 4 of a kind</source>
        <translation>ឈ្នះលើជួរ 4 of a kind</translation>
    </message>
    <message>
        <source>Wins on str.flush</source>
        <translation>ឈ្នះលើជួរ str.flush</translation>
    </message>
    <message>
        <source>Wins on 5 of a kind</source>
        <translation>ឈ្នះលើជួរ 5 of a kind</translation>
    </message>
    <message>
        <source>Wins on royal flush</source>
        <translation>ឈ្នះលើជួរ royal flush</translation>
    </message>
    <message>
        <source>Wins on five bars</source>
        <translation>ឈ្នះលើជួរ five bars</translation>
    </message>
    <message>
        <source>Coin in</source>
        <translation>ក្រេឌីតភ្នាល់ចូល</translation>
    </message>
    <message>
        <source>Coin out</source>
        <translation>ក្រេឌីតសងចេញ</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>ល្បែងដែលបានលេង</translation>
    </message>
    <message>
        <source>Games played since this start</source>
        <translation>ល្បែងតាំងពីបើកលើកនេះ</translation>
    </message>
    <message>
        <source>Won by hands</source>
        <translation>ប្រាក់ឈ្នះពីដៃបៀ</translation>
    </message>
    <message>
        <source>Double-ups won</source>
        <translation>ភ្នាល់ទ្វេឈ្នះ</translation>
    </message>
    <message>
        <source>Double-up wins, amount</source>
        <translation>ប្រាក់ភ្នាល់ទ្វេឈ្នះ</translation>
    </message>
    <message>
        <source>Double-ups lost</source>
        <translation>ភ្នាល់ទ្វេចាញ់</translation>
    </message>
    <message>
        <source>Double-up losses, amount</source>
        <translation>ប្រាក់ភ្នាល់ទ្វេចាញ់</translation>
    </message>
    <message>
        <source>N pool hits</source>
        <translation>ចំនួនដងបើករង្វាន់ N</translation>
    </message>
    <message>
        <source>N pool paid</source>
        <translation>រង្វាន់បន្ថែម N ដែលបានបើក</translation>
    </message>
    <message>
        <source>W pool hits</source>
        <translation>ចំនួនដងបើករង្វាន់ W</translation>
    </message>
    <message>
        <source>W pool paid</source>
        <translation>រង្វាន់សន្សំ W ដែលបានបើក</translation>
    </message>
    <message>
        <source>888 bonus hits</source>
        <translation>ចំនួនដងបើករង្វាន់ 888</translation>
    </message>
    <message>
        <source>888 bonus paid</source>
        <translation>រង្វាន់ 888 ដែលបានបើក</translation>
    </message>
    <message>
        <source>Operator credit added</source>
        <translation>ក្រេឌីតដែលប្រតិបត្តិករបានបញ្ចូល</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>ចំនួនដងលេង</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>រយៈពេលលេង</translation>
    </message>
    <message>
        <source>Games kept only in the totals</source>
        <translation>ល្បែងក្នុងតួលេខសរុបតែប៉ុណ្ណោះ</translation>
    </message>
    <message>
        <source>Return so far</source>
        <translation>ផលសងវិញរហូតមកដល់ពេលនេះ</translation>
    </message>
    <message>
        <source>Return kept by your holds</source>
        <translation>ផលសងដែលការទុកបៀរក្សាបាន</translation>
    </message>
    <message>
        <source>Hands judged by the trainer</source>
        <translation>ដៃដែលការហ្វឹកហាត់បានវាយតម្លៃ</translation>
    </message>
    <message>
        <source>Minor mistakes</source>
        <translation>កំហុសតូច</translation>
    </message>
    <message>
        <source>Major mistakes</source>
        <translation>កំហុសធំ</translation>
    </message>
    <message>
        <source>Credits given up</source>
        <translation>ក្រេឌីតដែលបានខាត</translation>
    </message>
</context>
<context>
    <name>OverlayPage</name>
    <message>
        <source>Page %1 of %2: Left and Right turn</source>
        <translation>ទំព័រ %1 នៃ %2៖ Left និង Right បើកទំព័រ</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>W-Up Pool</source>
        <translation>រង្វាន់សន្សំ W</translation>
    </message>
    <message>
        <source>N-Bonus</source>
        <translation>រង្វាន់បន្ថែម N</translation>
    </message>
    <message>
        <source>Taken when it reaches %1</source>
        <translation>បើករង្វាន់ពេលឡើងដល់ %1</translation>
    </message>
    <message>
        <source>Taken when a win reaches %1</source>
        <translation>បើករង្វាន់ពេលប្រាក់ឈ្នះដល់ %1</translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation>រង្វាន់</translation>
    </message>
    <message>
        <source>888 full-house</source>
        <extracomment>The hand&apos;s name in the bonus panel&apos;s slot, which stays in Latin letters: Khmer would be too small to read there.</extracomment>
        <translation>888 full-house</translation>
    </message>
    <message>
        <source>No Joker</source>
        <translation>គ្មានចូកឃ័រ</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>ភ្នាល់</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>ក្រេឌីត</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>SPACE: place the stake</source>
        <extracomment>Key names (SPACE, ENTER, BKSPACE) stay in Latin letters, as on the keys.</extracomment>
        <translation>SPACE: ដាក់ភ្នាល់</translation>
    </message>
    <message>
        <source>ENTER: deal   SPACE: add to the stake</source>
        <translation>ENTER: ចែកបៀ   SPACE: បន្ថែមភ្នាល់</translation>
    </message>
    <message>
        <source>1 2 3 4 5: keep a card</source>
        <translation>1 2 3 4 5: ទុកបៀ</translation>
    </message>
    <message>
        <source>1 half  3 same  5 double   BKSPACE: take the win</source>
        <translation>1 ពាក់កណ្ដាល  3 ដដែល  5 ទ្វេ   BKSPACE: យកប្រាក់ឈ្នះ</translation>
    </message>
    <message>
        <source>SPACE big   ENTER small</source>
        <translation>SPACE ធំ   ENTER តូច</translation>
    </message>
    <message>
        <source>BKSPACE: take the win</source>
        <translation>BKSPACE: យកប្រាក់ឈ្នះ</translation>
    </message>
    <message>
        <source>Draw first, then Esc</source>
        <translation>ដកបៀសិន រួចចុច Esc</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>អរគុណ</translation>
    </message>
    <message>
        <source>Great!</source>
        <translation>ល្អណាស់!</translation>
    </message>
    <message>
        <source>Quibo (c) 2026  video poker</source>
        <translation>Quibo © 2026 ប៉ូកឺ</translation>
    </message>
</context>
<context>
    <name>RecallPage</name>
    <message>
        <source>HELD</source>
        <translation>ទុក</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>ណែនាំ</translation>
    </message>
    <message>
        <source>won</source>
        <translation>ឈ្នះ</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>ចាញ់</translation>
    </message>
    <message>
        <source>none</source>
        <translation>គ្មាន</translation>
    </message>
    <message>
        <source>The game history is not available in this session.</source>
        <translation>ប្រវត្តិល្បែងមិនអាចមើលបានក្នុងវគ្គនេះទេ។</translation>
    </message>
    <message>
        <source>Game %1 of the last %2, newest first  -  %3</source>
        <translation>ល្បែងទី %1 ក្នុងចំណោម %2 ចុងក្រោយ ថ្មីបំផុតមុនគេ  -  %3</translation>
    </message>
    <message>
        <source>Stake %1    Credit before %2    after %3%4</source>
        <translation>ភ្នាល់ %1    ក្រេឌីតមុន %2    ក្រោយ %3%4</translation>
    </message>
    <message>
        <source>    (cut short by a quit)</source>
        <translation>    (បញ្ចប់មុនដោយការចាកចេញ)</translation>
    </message>
    <message>
        <source>    (resumed after a restart)</source>
        <translation>    (លេងបន្តក្រោយការបើកឡើងវិញ)</translation>
    </message>
    <message>
        <source>Final: not drawn, the hand was cut short</source>
        <translation>បៀចុងក្រោយ៖ មិនទាន់ដកបៀ ដៃនេះត្រូវបានបញ្ចប់មុន</translation>
    </message>
    <message>
        <source>Dealt</source>
        <translation>បៀដែលចែក</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>បៀចុងក្រោយ</translation>
    </message>
    <message>
        <source>Row: %1</source>
        <translation>ជួរ៖ %1</translation>
    </message>
    <message>
        <source>Win %1</source>
        <translation>ឈ្នះ %1</translation>
    </message>
    <message>
        <source>888 bonus %1</source>
        <translation>រង្វាន់ 888 %1</translation>
    </message>
    <message>
        <source>Pools: N %1  W %2</source>
        <translation>រង្វាន់៖ N %1  W %2</translation>
    </message>
    <message>
        <source>No double-up</source>
        <translation>គ្មានការភ្នាល់ទ្វេ</translation>
    </message>
    <message>
        <source>Double-ups</source>
        <translation>ការភ្នាល់ទ្វេ</translation>
    </message>
    <message>
        <source>B</source>
        <translation>ធំ</translation>
    </message>
    <message>
        <source>S</source>
        <translation>តូច</translation>
    </message>
    <message>
        <source>Meters, since the history began</source>
        <translation>តួលេខសរុប តាំងពីប្រវត្តិចាប់ផ្ដើម</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>ជំហានទី %1 ក្នុងចំណោម %2៖ %3</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>ធំ</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>តូច</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>បោះបង់</translation>
    </message>
    <message>
        <source>RECALL</source>
        <translation>មើលឡើងវិញ</translation>
    </message>
    <message>
        <source>Dealt, with the machine&apos;s hint</source>
        <translation>បៀដែលចែក ជាមួយការណែនាំរបស់ម៉ាស៊ីន</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>ទុក</translation>
    </message>
    <message>
        <source>Drawn: %1, win %2</source>
        <translation>បៀដែលដក៖ %1  ឈ្នះ %2</translation>
    </message>
    <message>
        <source>Double-up %1: %2, %3</source>
        <translation>ភ្នាល់ទ្វេទី %1៖ %2  %3</translation>
    </message>
    <message>
        <source>End: credit %1 before, %2 after</source>
        <translation>ចប់៖ ក្រេឌីតមុន %1  ក្រោយ %2</translation>
    </message>
    <message>
        <source>Left / Right: the steps of this game.  Up / Down: newer and older games, then the meters and the events.  Any other key closes.</source>
        <translation>Left / Right៖ ជំហាននៃល្បែងនេះ។  Up / Down៖ ល្បែងថ្មីជាង និងចាស់ជាង បន្ទាប់មកតួលេខ និងព្រឹត្តិការណ៍។  គ្រាប់ចុចផ្សេងបិទ។</translation>
    </message>
    <message>
        <source>Events, newest first</source>
        <translation>ព្រឹត្តិការណ៍ ថ្មីបំផុតមុនគេ</translation>
    </message>
    <message>
        <source>No events yet.</source>
        <translation>មិនទាន់មានព្រឹត្តិការណ៍ទេ។</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>7 BETTER</source>
        <translation>7 ឡើងទៅ</translation>
    </message>
    <message>
        <source>TWO PAIRS</source>
        <translation>ពីរគូ</translation>
    </message>
    <message>
        <source>3 OF A KIND</source>
        <translation>3 ដូចគ្នា</translation>
    </message>
    <message>
        <source>STRAIGHT</source>
        <translation>ស្ត្រេត</translation>
    </message>
    <message>
        <source>FLUSH</source>
        <translation>ហ្វ្លាស</translation>
    </message>
    <message>
        <source>FULL HOUSE</source>
        <translation>ហ្វូលហៅស៍</translation>
    </message>
    <message>
        <source>4 OF A KIND</source>
        <translation>4 ដូចគ្នា</translation>
    </message>
    <message>
        <source>STR.FLUSH</source>
        <translation>ស្ត្រេតហ្វ្លាស</translation>
    </message>
    <message>
        <source>5 OF A KIND</source>
        <translation>5 ដូចគ្នា</translation>
    </message>
    <message>
        <source>ROYAL FLUSH</source>
        <translation>រ៉ូយ៉ាល់ហ្វ្លាស</translation>
    </message>
    <message>
        <source>FIVE BARS</source>
        <translation>ប្រាំបារ</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>ទុក</translation>
    </message>
    <message>
        <source>Quit[Esc]</source>
        <translation>ចេញ[Esc]</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Your hands by row against the exact shares</source>
        <translation>ដៃរបស់អ្នកតាមជួរ ធៀបនឹងចំណែកពិតប្រាកដ</translation>
    </message>
    <message>
        <source>95% range for as many hands</source>
        <translation>ចន្លោះ 95% សម្រាប់ចំនួនដៃដូចគ្នា</translation>
    </message>
    <message>
        <source>your hands</source>
        <translation>ដៃរបស់អ្នក</translation>
    </message>
    <message>
        <source>% of hands</source>
        <translation>% នៃដៃ</translation>
    </message>
    <message>
        <source>Credit after each game</source>
        <translation>ក្រេឌីតក្រោយល្បែងនីមួយៗ</translation>
    </message>
    <message>
        <source>credit</source>
        <translation>ក្រេឌីត</translation>
    </message>
    <message>
        <source>games</source>
        <translation>ល្បែង</translation>
    </message>
    <message>
        <source>Return so far, paid over staked</source>
        <translation>ផលសងវិញរហូតមកដល់ពេលនេះ ប្រាក់សងចែកនឹងប្រាក់ភ្នាល់</translation>
    </message>
    <message>
        <source>95% of players</source>
        <translation>អ្នកលេង 95%</translation>
    </message>
    <message>
        <source>expected, best holds</source>
        <translation>ផលរំពឹងទុក ការទុកបៀល្អបំផុត</translation>
    </message>
    <message>
        <source>your return</source>
        <translation>ផលសងវិញរបស់អ្នក</translation>
    </message>
    <message>
        <source>games played out</source>
        <translation>ល្បែងដែលលេងចប់</translation>
    </message>
    <message>
        <source>per credit staked</source>
        <translation>ក្នុងមួយក្រេឌីតដែលភ្នាល់</translation>
    </message>
    <message>
        <source>Statistics of the %1 games recorded, %2 played out</source>
        <translation>ស្ថិតិនៃល្បែង %1 ដែលបានកត់ត្រា លេងចប់ %2</translation>
    </message>
    <message>
        <source>Any key or a click closes this page.</source>
        <translation>គ្រាប់ចុចណាមួយ ឬការចុចកណ្ដុរ បិទទំព័រនេះ។</translation>
    </message>
</context>
<context>
    <name>TablePart</name>
    <message>
        <source>ace</source>
        <translation>អាត់</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>ទាហាន</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>នាង</translation>
    </message>
    <message>
        <source>king</source>
        <translation>ស្ដេច</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>ប៊ិច</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>ទ្រេហ្វ</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ការ៉ូ</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>កឺ</translation>
    </message>
    <message>
        <source>Space to bet</source>
        <translation>Space ដើម្បីភ្នាល់</translation>
    </message>
    <message>
        <source>Enter to deal</source>
        <translation>Enter ដើម្បីចែកបៀ</translation>
    </message>
    <message>
        <source>hold cards with 1 to 5, then Enter to draw</source>
        <translation>ទុកបៀដោយ 1 ដល់ 5 រួច Enter ដើម្បីដូរបៀ</translation>
    </message>
    <message>
        <source>1, 3 or 5 to double up, Backspace to collect</source>
        <translation>1, 3 ឬ 5 ដើម្បីភ្នាល់ទ្វេ, Backspace ដើម្បីយកប្រាក់</translation>
    </message>
    <message>
        <source>Enter for Small, Space for Big</source>
        <translation>Enter សម្រាប់តូច, Space សម្រាប់ធំ</translation>
    </message>
    <message>
        <source>no prompt</source>
        <translation>គ្មានការណែនាំ</translation>
    </message>
    <message>
        <source>card %1: none</source>
        <translation>បៀទី %1៖ គ្មាន</translation>
    </message>
    <message>
        <source>card %1: %2</source>
        <translation>បៀទី %1៖ %2</translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation>%1, បានទុក</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1 សង %2</translation>
    </message>
    <message>
        <source>%1, won</source>
        <translation>%1, ឈ្នះ</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>ចូកឃ័រ</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>credit %1</source>
        <translation>ក្រេឌីត %1</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>ភ្នាល់ %1</translation>
    </message>
    <message>
        <source>win %1</source>
        <translation>ឈ្នះ %1</translation>
    </message>
    <message>
        <source>N pool %1</source>
        <translation>រង្វាន់បន្ថែម N %1</translation>
    </message>
    <message>
        <source>N pool hidden</source>
        <translation>រង្វាន់បន្ថែម N លាក់</translation>
    </message>
    <message>
        <source>W pool %1</source>
        <translation>រង្វាន់សន្សំ W %1</translation>
    </message>
    <message>
        <source>W pool hidden</source>
        <translation>រង្វាន់សន្សំ W លាក់</translation>
    </message>
    <message>
        <source>888 bonus %1</source>
        <translation>រង្វាន់ 888 %1</translation>
    </message>
    <message>
        <source>no 888 bonus</source>
        <translation>គ្មានរង្វាន់ 888</translation>
    </message>
    <message>
        <source>double-up card: %1</source>
        <translation>បៀភ្នាល់ទ្វេ៖ %1</translation>
    </message>
    <message>
        <source>no double-up card</source>
        <translation>គ្មានបៀភ្នាល់ទ្វេ</translation>
    </message>
    <message>
        <source>double-up row: %1</source>
        <translation>ជួរបៀភ្នាល់ទ្វេ៖ %1</translation>
    </message>
    <message>
        <source>no double-up row</source>
        <translation>គ្មានជួរបៀភ្នាល់ទ្វេ</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>G a m e . . .</source>
        <translation>ហ្គេម . . .</translation>
    </message>
    <message>
        <source>inform</source>
        <translation>ដំណឹង</translation>
    </message>
    <message>
        <source>Congragulation</source>
        <translation>អបអរសាទរ</translation>
    </message>
    <message>
        <source>Inform</source>
        <translation>ដំណឹង</translation>
    </message>
</context>
<context>
    <name>TrainerPanel</name>
    <message>
        <source>BEST</source>
        <translation>ល្អបំផុត</translation>
    </message>
    <message>
        <source>MACHINE</source>
        <translation>ម៉ាស៊ីន</translation>
    </message>
    <message>
        <source>YOU</source>
        <translation>អ្នក</translation>
    </message>
    <message>
        <source>THIS RUN</source>
        <translation>វគ្គនេះ</translation>
    </message>
    <message>
        <source>working it out</source>
        <translation>កំពុងគណនា</translation>
    </message>
    <message>
        <source>holds the best</source>
        <translation>ទុកល្អបំផុត</translation>
    </message>
    <message>
        <source>%1 a unit below the best</source>
        <translation>ទាបជាងល្អបំផុត %1 ក្នុងមួយឯកតា</translation>
    </message>
    <message>
        <source>choose your holds, then draw</source>
        <translation>ជ្រើសបៀដែលត្រូវទុក រួចដូរបៀ</translation>
    </message>
    <message>
        <source>held the best</source>
        <translation>បានទុកល្អបំផុត</translation>
    </message>
    <message>
        <source>cost %1 a unit, %2 credits at stake %3</source>
        <translation>ខាត %1 ក្នុងមួយឯកតា ស្មើ %2 ក្រេឌីតពេលភ្នាល់ %3</translation>
    </message>
    <message>
        <source>no hand judged yet</source>
        <translation>មិនទាន់វាយតម្លៃដៃណាមួយនៅឡើយ</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>កំហុស</translation>
    </message>
    <message>
        <source>mistakes</source>
        <translation>កំហុស</translation>
    </message>
    <message>
        <source>hand</source>
        <translation>ដៃ</translation>
    </message>
    <message>
        <source>hands</source>
        <translation>ដៃ</translation>
    </message>
    <message>
        <source>deal a hand to see its best hold</source>
        <translation>ចែកបៀមួយដៃ ដើម្បីមើលការទុកល្អបំផុត</translation>
    </message>
    <message>
        <source>expected return a unit staked</source>
        <translation>ផលសងរំពឹងទុក ក្នុងមួយឯកតាភ្នាល់</translation>
    </message>
    <message>
        <source>gives up %1 a unit, %2 credits: fix, or draw again</source>
        <translation>ខាត %1/ឯកតា %2 ក្រេឌីត៖ ប្ដូរ ឬដូរម្ដងទៀត</translation>
    </message>
    <message>
        <source>%1 %2 in %3 %4, %5 major: %6 credits in all</source>
        <translation>%1 %2 ក្នុង %3 %4 ធ្ងន់ %5៖ សរុប %6 ក្រេឌីត</translation>
    </message>
    <message>
        <source>DRILL D</source>
        <translation>ហាត់ D</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>no speech engine on this desktop</source>
        <translation>គ្មានកម្មវិធីនិយាយលើកុំព្យូទ័រនេះទេ</translation>
    </message>
    <message>
        <source>no voice for this language</source>
        <translation>គ្មានសំឡេងនិយាយសម្រាប់ភាសានេះទេ</translation>
    </message>
</context>
</TS>
